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

// The second walk, for a termination payslip whose adjustment was already made: a base payslip
// numbered above 0 (or any leaver's December of a company adjusting in November) takes the
// month's other payslips not on the numeric sheet: No Tax Area items, taxable income, reduction,
// pension-fund contributions, withholdings into `conguaglio` and days. Same results as the first
// walk.
int fnBusteMeseCessazione(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                          char* conguaglio, char* datiSBuste, char* destinazione);

}  // namespace kal::payslip
