#pragma once
// The ex-holidays (suppressed public holidays) of the payslip: the month's accrual from the
// STFIG rows and the ex-holidays taken in the month, charged first to the residue of earlier
// years and then to the year's residue, into the five balances of the payslip's other data.

namespace kal::payslip {

struct CalcoloBustaContext;

// Loads, once in the operation, the ex-holiday balances the payslip's set-up left on its other
// data as the values carried in.
void sbCaricaExFestivitaRiportate(CalcoloBustaContext* ctx, const char* altriDati);

// The month of ex-holidays: every calculation starts again from the balances carried in. Without
// a quantity taken they are copied back, the accrued value and the residue growing by the month's
// STFIG quantity under monthly accrual (`annuale` false) of a base payslip; a quantity taken goes
// first to the earlier residue and then to the year's residue, and under monthly accrual the
// month's quantity is added.
void sbMaturazioneExFestivitaMese(CalcoloBustaContext* ctx, char* altriDati, bool annuale);

}  // namespace kal::payslip
