#pragma once
// The board-and-lodging allowance of a domestic worker ("INDVIT") on his thirteenth- and
// fourteenth-month payslips: the daily values of the meals and lodging he receives, for the
// days of board and lodging of the domestic-work contract table of the year.

namespace kal::payslip {

struct CalcoloBustaContext;

// On an additional payslip of variety 'T' or 'Q' of a domestic worker with at least one of his
// three board switches set, and with no INDVIT row yet, adds the INDVIT row of row letter
// `tipoRiga` at the running count (advancing it): no quantity or percentage, the unit amount the
// sum of the table's daily values of his switches times the table's days (zero when the year
// has no table record), fixed when not zero on a payslip without a calculation code. Nothing
// when the definition is missing or not allowed on the payslip, the grid is full, or the
// domestic-work table cannot be opened (shown).
void sbAggiungiINDVIT(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio);

}  // namespace kal::payslip
