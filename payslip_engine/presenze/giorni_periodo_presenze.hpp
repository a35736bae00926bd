#pragma once
// The employee's days of the attendance sheet ("pres") counted by their kind in the timetable:
// whether a run of days holds only rest days, and how many working and rest days the payslip's
// period holds.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when at least one day from `primo` to `ultimo` of `mese`/`anno` has a sheet record of
// employee `dipendente` and every such record is a rest day of the timetable ('S' at 87); 0 at
// the first day of another kind, when no day has a record or when "pres" cannot be opened.
int fnGiorniPresenzeTuttiRiposo(int dipendente, int primo, int ultimo, int mese, int anno);

// The sheet days of the payslip's period in the context month: working days ('N') into
// `lavorativi`, rest days ('S') into `riposo`, both from 0. Nothing is counted without the month's
// attendance summary or when the period starts after the pay-period end (33). The period runs
// from its start day (1 on a payslip numbered 0) to its end day (1973); with `daDecorrenza` set
// the days before the master's start date of the further hours (2023) are left out when that date
// lies in the month.
void sbContaGiorniPresenzePeriodo(CalcoloBustaContext* ctx, const char* busta, int* lavorativi,
                                  int* riposo, int daDecorrenza);

}  // namespace kal::payslip
