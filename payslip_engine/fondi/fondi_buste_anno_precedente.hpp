#pragma once
// The previous year's payslips month by month, as the recomputation of that year's tax adjustment
// takes them: their taxable income and the contributions to bilateral bodies, to the contract's
// assistance fund and to the managers' funds of the sector table that stay out of the taxable
// income.

namespace kal::payslip {

// Walks the employee's base and additional payslips of the year before `busta`'s, month by month.
// A month's taxable income is its base payslip's (the last one read, less the fringe-benefit
// recovery items 10525 of a December payslip) plus its additional payslips'; it goes into
// `imponibile`. The contributions of each payslip whose new-adjustment and other data read go
// into `contributi`: its bilateral rows (the body's employer total when the body counts it as
// paid or deducted, its deducted total always), the assistance fund named by its new-adjustment
// data (the company amount when the fund counts it as paid or deducted, the employee amount
// always) and, for a manager's qualification, the sector table's funds (the employee amount, and
// the company amount of a fund that is not marked as never deducted but counts it as paid or
// deducted). `ditta` is the company record (its code names the bilateral rows' archive). Both
// totals are 7-byte amounts, added to in place. A payslip archive that cannot be read adds nothing.
void sbTotaleFondiBusteAnnoPrecedente(const char* busta, char* imponibile, char* contributi,
                                      const char* ditta);

}  // namespace kal::payslip
