#pragma once
// The month's payslips in the annual taxable income of the year-end and termination tax
// adjustment: the payslips of the current payslip's month not yet carried onto the numeric sheet
// add, by the company's and the payslip's options, their taxable income, reductions, pension-fund
// contributions, No Tax Area items, days and withholdings to the driver's running totals.

namespace kal::payslip {

struct CalcoloBustaContext;
struct TotaliImponibileConguaglio;

// The first walk (the adjustment is active) over "buste" for the month of the context's payslip,
// into `totali`, the new-adjustment record `conguaglio` (withholdings of the year) and the SBuste
// record (tax withheld of the year); `destinazione` is the driver's target record of the
// assistance contributions. 0 done; 1 the calculation stops (told); 2 the other data of a
// payslip cannot be read and the driver ends, with what was written so far.
int fnBusteMeseConguaglio(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                          char* conguaglio, char* datiSBuste, char* destinazione);

}  // namespace kal::payslip
