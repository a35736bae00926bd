#pragma once
// The contribution difference of 2023 (item 10624): the November 2023 base payslip of an
// employee of the entertainment entity recovers what his July to October payslips withheld at a
// lower employee rate than November's.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 for November 2023.
int fnIsNovembre2023(int mese, int anno);
// 1 when the employee master takes part in the entertainment entity ('S') with kind '2' and his
// F data hold a code; else 0.
int fnRequisitoDifferenzaContributiva(const char* anagrafica);
// Removes the payslip's unlocked rows of item 10624 and the lines of the calculation log of the
// difference; 1 when the item is due: base payslip number 0 of November 2023 of an employee who
// meets the requisite above.
int fnDifferenzaContributivaDovuta(CalcoloBustaContext* ctx, const char* anagrafica,
                                   const char* busta);
// Sums, over the employee's base and additional payslips of July to October 2023 withheld at a
// rate lower than this payslip's, the difference of the rates on each one's INPS base (rounded
// one by one), and sets a non-zero total as the locked item 10624.
void sbCalcolaDifferenzaContributiva(CalcoloBustaContext* ctx, const char* anagrafica,
                                     const char* busta);

}  // namespace kal::payslip
