#pragma once
// calenda: the company calendars of the payroll area, "/usr/pag/base/calenda": one record per
// calendar code and year, keyed by both (blank layout 10). Each month has a block of 54 bytes from
// 34: a grid of 6 weeks of 7 day classes, Monday first ('N' outside the month), and the month's
// counters.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::calenda {

inline constexpr int BLOCCO_MESE = 54;
inline constexpr int CELLE_MESE = 42;

inline constexpr Campo CA_CODICE{"CA_CODICE", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo CA_ANNO{"CA_ANNO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo CA_GRIGLIA{"CA_GRIGLIA", 34, 42, TipoCampo::Testo, 0, "", 12, 54};
// Counters of the month: 'L' cells, the 26 standard working days, 'F' cells, 'C' cells, a
// counter the engine does not set, and the month's Saturdays.
inline constexpr Campo CA_LAVORATIVI{"CA_LAVORATIVI", 76, 2, TipoCampo::Intero, 0, "", 12, 54};
inline constexpr Campo CA_GIORNI_STANDARD{
    "CA_GIORNI_STANDARD", 78, 2, TipoCampo::Intero, 0, "", 12, 54};
inline constexpr Campo CA_FESTIVI{"CA_FESTIVI", 80, 2, TipoCampo::Intero, 0, "", 12, 54};
inline constexpr Campo CA_4_NOVEMBRE{"CA_4_NOVEMBRE", 82, 2, TipoCampo::Intero, 0, "", 12, 54};
inline constexpr Campo CA_GIORNI_R{"CA_GIORNI_R", 84, 2, TipoCampo::Intero, 0, "", 12, 54};
inline constexpr Campo CA_SABATI{"CA_SABATI", 86, 2, TipoCampo::Intero, 0, "", 12, 54};

inline constexpr Campo campi[] = {CA_CODICE,          CA_ANNO,    CA_GRIGLIA,    CA_LAVORATIVI,
                                  CA_GIORNI_STANDARD, CA_FESTIVI, CA_4_NOVEMBRE, CA_GIORNI_R,
                                  CA_SABATI};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"calenda", 768, campi, chiavi, 10, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::calenda
