#pragma once
// cosoltmp: the run's list, in the "HOME" folder, of the solidarity-contract tables whose DM10
// codes of the TFR recovery are missing, with the workers concerned. 128 bytes; one key, no
// duplicates: company, table, employee.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::cosoltmp {

inline constexpr Campo LT_AZIENDA{"LT_AZIENDA", 0, 2, TipoCampo::Intero, 0};
// The table number; -1 allowed.
inline constexpr Campo LT_TABELLA{"LT_TABELLA", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo LT_DIPENDENTE{"LT_DIPENDENTE", 4, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {LT_AZIENDA,
                                  LT_TABELLA,
                                  LT_DIPENDENTE};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2), parteIntero(4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"cosoltmp", 128, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::cosoltmp
