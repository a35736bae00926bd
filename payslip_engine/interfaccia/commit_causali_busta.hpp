#pragma once
// The pay items of a finished payslip handed to the payroll services' store ("buscommit"), the
// last write of the final recalculation before the fund-contribution detail.

namespace kal::payslip {

struct CalcoloBustaContext;

// Unless the payslip's byte 218 is '2', builds the payslip's pay-item record from the context's
// rows on the cleared "pagbus02" layout and stores it for the payslip and its company. 0 stored
// or nothing to store (status '2'); 1 when the layout cannot be cleared; otherwise the store's
// error.
int fnScriviCommitCausaliBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
