#pragma once
// The payslips a base payslip's year-end adjustment depends on: the month's additional payslip,
// which may carry the tax adjustment, and the base payslip before it in the month.

namespace kal::payslip {

struct CalcoloBustaContext;

// Reads in "buste" the month's additional payslip (number 0, else number 1) and, for a payslip
// numbered above 0, the base payslip numbered one less. The additional payslip of the 13th month
// sets the context's 'T' mark; one carrying the tax adjustment sets the context's mark 'S' (the
// month's adjustment was made on the additional payslip) with its adjustment amount as the month's;
// the earlier base payslip's adjustment amount is kept as the previous one and, outside a new
// payslip, becomes the month's. 1 when the additional payslip carries the tax adjustment, else 0
// (also when "buste" cannot be opened, after its message).
int fnLeggiBusteCollegateConguaglio(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
