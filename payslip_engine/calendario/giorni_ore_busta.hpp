#pragma once
// The day counts of a payslip that the day and hour counters share (see assegni/giorni_ore_busta):
// the days of the base payslip of a deceased employee and the day counts of the employee's other
// payslips of the month.

namespace kal::payslip {

struct CalcoloBustaContext;

// The days of the base payslip number 0 of a deceased employee: the day count of the month from
// the hiring day (when he was hired in the month) or the 1st to the termination day or the
// month's last day, less the days of the month's other payslips.
int fnGiorniMeseAssunzioneCessazione(CalcoloBustaContext* ctx, char* busta);

// The day counts of the employee's other base payslips of the payslip's month into `giorni` (the
// day count) and `giorniAssegni` (the family-allowance days); `detrazioni` is set to 1 when one of
// them carries family deductions. Additional payslips are passed over. 0 done; 1 the payslip
// archive could not be opened (told).
int fnGiorniAltreBusteMese(CalcoloBustaContext* ctx, int* giorni, int* giorniAssegni,
                           int* detrazioni);

}  // namespace kal::payslip
