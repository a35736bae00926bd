#pragma once
// buscant: the building sites of the payslips, a work archive of the payroll area (TEMP folder and
// "/usr/pag/<company>/buscant") kept when the site management is active. A record is one site of
// one payslip: the record kind ('B' the payslip's hours and amount on the site, ' ' the site's own
// summary of the payslip), the payslip key (year, employee, month, kind, number), the site and a
// progressive, then the hours, days and amount that the site carries. Key 0: kind, payslip key,
// site, progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::buscant {

inline constexpr Campo BC_TIPO{"BC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BC_ANNO{"BC_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_DIPENDENTE{"BC_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_MESE{"BC_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_GENERE{"BC_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo BC_NUMERO{"BC_NUMERO", 8, 2, TipoCampo::Intero, 0};
// The site, a cost centre of the company marked as a building site (the payslip's own site is its
// cost centre, payslip 112).
inline constexpr Campo BC_CANTIERE{"BC_CANTIERE", 10, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_PROGRESSIVO{"BC_PROGRESSIVO", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_ORE{"BC_ORE", 14, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BC_GIORNI{"BC_GIORNI", 21, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BC_IMPORTO{"BC_IMPORTO", 28, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {BC_TIPO,   BC_ANNO,   BC_DIPENDENTE, BC_MESE,
                                  BC_GENERE, BC_NUMERO, BC_CANTIERE,   BC_PROGRESSIVO,
                                  BC_ORE,    BC_GIORNI, BC_IMPORTO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10),  parteIntero(12)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"buscant", 128, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::buscant
