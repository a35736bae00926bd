#pragma once
// The second tax advance of November 2013 for a company that withholds it in October: what the
// employee's October payslips already withheld of the two advances is taken off the advances
// the November payslip recomputes.

namespace kal::payslip {

struct CalcoloBustaContext;

// Walks the employee's base payslips of October 2013 and takes, from the last one whose pay-item
// record can be read, the IRPEF advance (IRPAC2) and the second advance (IRPAC4) it withheld,
// as positive amounts, into the work area (two 7-byte decimals); then subtracts them
// from `primoAcconto` and `secondoAcconto` (7-byte decimals) in place. 0 done; 1 when the payslip
// archive cannot be opened (the message is shown, the advances stay as they were).
int fnRiportaAccontiNovembre2013(CalcoloBustaContext* ctx, char* primoAcconto, char* secondoAcconto,
                                 char (*areaLavoro)[7]);

}  // namespace kal::payslip
