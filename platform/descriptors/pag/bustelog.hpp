#pragma once
// bustelog: the calculation log of the payslips, one record per line, in the company's payroll
// folder; "bustelog<year>" holds the stored log of a year, "bustelog" the copy kept while a
// payslip's variation is open. Both have this layout.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::bustelog {

// The payslip key: letter, year, employee, month, kind, number.
inline constexpr Campo BL_CHIAVE_BUSTA{"BL_CHIAVE_BUSTA", 0, 10, TipoCampo::Testo, 0};
// Year and month of the payslip inside its key.
inline constexpr Campo BL_ANNO{"BL_ANNO", 1, 2, TipoCampo::Intero, 0, "BL_CHIAVE_BUSTA"};
inline constexpr Campo BL_MESE{"BL_MESE", 5, 2, TipoCampo::Intero, 0, "BL_CHIAVE_BUSTA"};
// The log field number that the line explains.
inline constexpr Campo BL_SEZIONE{"BL_SEZIONE", 10, 2, TipoCampo::Intero, 0};
// Line number within the section, from 1.
inline constexpr Campo BL_RIGA{"BL_RIGA", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo BL_TESTO{"BL_TESTO", 14, 2034, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {BL_CHIAVE_BUSTA, BL_ANNO, BL_MESE, BL_SEZIONE, BL_RIGA, BL_TESTO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 10), parteIntero(10), parteIntero(12)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"bustelog", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::bustelog
