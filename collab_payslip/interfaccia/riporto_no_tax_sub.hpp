#pragma once
// What the save of a collaborator's payslip of 2006 or earlier carries onto his numeric sheet of
// the year: the No Tax Area's yearly figures of the payslip and the No Tax Family's set of the
// year. The income the deductions were worked on goes into the master, marked as the income to
// use, unless the payslip is already on the numeric sheet.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The No Tax Area's days, percentage, deduction and its two parts, and the base's proportion
// mark when the payslip sets one. 0 done or nothing to do (an adjustment payslip), 1 a read or
// write failed.
int fnAggiornaNumericaBustaSub(CalcoloBustaSubContext* ctx, const char* busta);

// The No Tax Family's coefficient, total and parts by kind of member of the payslip's set of the
// year. 0 done or nothing to do (an adjustment payslip), 1 a read or write failed.
int fnRiportaNoTaxFamilySuNumericaSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
