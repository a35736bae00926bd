#pragma once
// concvtmp: the run's list, in the "HOME" folder, of the workers among whom each company-level
// amount of the company's second record is shared. 128 bytes; one key, no duplicates: slot,
// employee, cost centre, work site, INPS position.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::concvtmp {

// The slot of the amount in the company's second record, 1 to 5.
inline constexpr Campo CV_VOCE{"CV_VOCE", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo CV_DIPENDENTE{"CV_DIPENDENTE", 2, 2, TipoCampo::Intero, 0};
// The employee master's cost centre, work site and INPS position code.
inline constexpr Campo CV_CENTRO_COSTO{"CV_CENTRO_COSTO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo CV_SEDE_LAVORO{"CV_SEDE_LAVORO", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo CV_POSIZIONE{"CV_POSIZIONE", 8, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {CV_VOCE, CV_DIPENDENTE, CV_CENTRO_COSTO, CV_SEDE_LAVORO,
                                  CV_POSIZIONE};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2), parteIntero(4),
                                          parteIntero(6), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"concvtmp", 128, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::concvtmp
