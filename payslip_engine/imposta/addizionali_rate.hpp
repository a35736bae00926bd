#pragma once
// The monthly instalments of the regional and municipal surcharges (and of the municipal
// advance) that the previous year's tax adjustment left to be withheld, as one payslip takes
// them: the instalment of the month, or what is still due on the payslip that ends the
// employment.

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int RATA_COMUNALE = 0;
inline constexpr int RATA_REGIONALE = 1;
inline constexpr int RATA_ACCONTO_COMUNALE = 2;

// The amount of the kind (`RATA_COMUNALE`, `RATA_REGIONALE`, `RATA_ACCONTO_COMUNALE`) that the
// payslip withholds, rounded to the currency, into `importo` (7-byte decimal, cleared first).
// Non-zero when an amount applies to this payslip: on the adjustment payslip that ends the
// employment the municipal advance applies with a zero amount (the adjustment settles it).
int fnImportoRataAddizionale(CalcoloBustaContext* ctx, char* importo, int tipo);

// Values the surcharge rows already on the payslip with the month's instalment: "COMUN",
// "REGION" and "COMACC" rows take it in both amount columns (negated in the amount of a '-'
// row), their '+' suspension twins "COMSOS", "REGSOS", "ACCSOS" as it stands; a kind without an
// instalment this month sets zero. 1 when the company's shifted month leaves the rows alone,
// else 0.
int sbValorizzaCausaliAddizionali(CalcoloBustaContext* ctx);

// Visitor of the walk over the employee's payslips of the month: 1 (go on) while the payslip's
// category (byte 218) is '2', '4' or '7'; otherwise clears the flag `dati` (an int) and answers 2.
int fnCategoriaBustaAmmessaRata(char* busta, void* dati);

}  // namespace kal::payslip
