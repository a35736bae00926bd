#pragma once
// The regional and municipal surcharges of the year, settled by the payslip that carries the
// year-end tax adjustment or the adjustment at the end of the employment: the regional surcharge
// by the region's table of the year, the municipal one of the employee's municipality, what of
// them is still to withhold, and the municipal advance settled when the employment ends.

namespace kal::payslip {

struct CalcoloBustaContext;

// After the annual tax of the adjustment: the surcharges of the year into the payslip (regional
// 209 and still to withhold 1798, municipal 398 and 412), nothing when the deductions cover the
// gross tax; then the municipal advance of a leaver. `datiConguaglio` is the new-adjustment data,
// `altriDati` the payslip's other data. Always 0.
int sbCalcolaAddizionaliConguaglio(CalcoloBustaContext* ctx, char* datiConguaglio, char* altriDati);

// The regional surcharge of `anno` on the payslip's surcharge income into payslip 209, rounded.
void sbCalcolaAddizionaleRegionale(CalcoloBustaContext* ctx, int anno);

// In: the yearly deduction per dependent child in `importo` (7-byte decimal); out: the deduction
// of the year, a twelfth for each month a child (or the child in the spouse's place) is a
// dependant, at the child's percentage of the month.
void sbDetrazioneFigliAddizionaleRegionale(CalcoloBustaContext* ctx, char* anagrafica,
                                           char* importo);

}  // namespace kal::payslip
