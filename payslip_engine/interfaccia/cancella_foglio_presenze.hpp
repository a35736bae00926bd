#pragma once
// The attendance sheet of a deleted payslip: on the user's confirmation the employee's days of
// the month and his monthly summary go with the payslip.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the monthly summary of the context month exists for the payslip's employee, else 0.
int fnEsisteRipres(CalcoloBustaContext* ctx);

// For a company that keeps attendance sheets and a month with a summary, asks whether the sheet
// goes too; on yes deletes the employee's day records of the month and the summary ("CANCELLAZIONE"
// for each day that could not be deleted, "CANCELLAZIONE [RIPRES]" for the summary). 1 when a
// deletion failed, else 0 (nothing to do, the answer no, or everything deleted).
int fnCancellaFoglioPresenzeBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
