#pragma once
// evcigtmp: the authorised CIG events met in a worker's payslips, with the event code the
// declaration gives them, in the work folder "HOME/evcigtmp" (128-byte records; evcigtm3 has the
// same layout). Key 0: the event's key (year, month, INPS position code, event number), no
// duplicates.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::evcigtmp {

inline constexpr Campo ET_ANNO{"ET_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo ET_MESE{"ET_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo ET_POSIZIONE{"ET_POSIZIONE", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo ET_EVENTO{"ET_EVENTO", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo ET_CODICE{"ET_CODICE", 8, 3, TipoCampo::Testo, 0};
// Year and month of the event's first day.
inline constexpr Campo ET_ANNO_INIZIO{"ET_ANNO_INIZIO", 11, 2, TipoCampo::Intero, 0};
inline constexpr Campo ET_MESE_INIZIO{"ET_MESE_INIZIO", 13, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {ET_ANNO,   ET_MESE,        ET_POSIZIONE,  ET_EVENTO,
                                  ET_CODICE, ET_ANNO_INIZIO, ET_MESE_INIZIO};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2), parteIntero(4),
                                          parteIntero(6)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"evcigtmp", 128, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::evcigtmp
