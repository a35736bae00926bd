#pragma once
// The working-time figures of the payslip's reference month that the wage supplement and the
// monthly declaration read from the payslip's new-adjustment record: the pay kind, the contract
// divisor, the weekly contract hours, the part-time percentages, the number of monthly pays and the
// working hours of the month. They are filled once per payslip calculation, after the fixed pay.
//
// Routines of calendario/ore_mensili_part_time that apply the rules of the attendance sheet, so
// they sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The working hours of the reference month into `ore` and the value of its rest days into
// `importo` (7-byte decimals): for a company that keeps attendance sheets from the employee's
// days of the sheet (hours worked, absences, ex-holidays; the hours under a wage supplement bound
// the month), otherwise from the employee's calendar `calendario` (the month view of the yearly
// calendar record). `senzaLog` 1 counts the context's reference month without logging; 0 counts
// the payslip's period, logs each day and keeps the count of rest days in the payslip. 0 counted
// (or not a base payslip), 1 when the general table or the attendance archive cannot be read.
int fnOreLavorabiliPeriodoCig(CalcoloBustaContext* ctx, const char* calendario, const char* ditta,
                              const char* anagrafica, char* busta, const char* lavoro, char* ore,
                              char* importo, int senzaLog);

}  // namespace kal::payslip
