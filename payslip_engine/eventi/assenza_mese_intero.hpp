#pragma once
// Whether the employee was absent for the whole month of the payslip. A month counts as wholly
// absent when the days of the month outside the absence are fewer than 15, the same rule by which
// a month with fewer than 15 days in service accrues nothing.

namespace kal::payslip {

struct CalcoloBustaContext;

// Days of presence below which the month counts as one of whole absence.
inline constexpr int GIORNI_MINIMI_PRESENZA_MESE = 15;

// 1 when the payslip's absence period (both of its dates set) leaves fewer than 15 days of the
// payslip's month outside it; else 0.
int fnAssenzaPeriodoMeseIntero(CalcoloBustaContext* ctx);

// 1 when the sickness statements of the payslip (kind 'M'; with `conMaternita` non-zero also the
// maternity statements, kind 'N') together leave fewer than 15 days of the payslip's month
// uncovered; else 0. Each statement is read into `prospetto` (a payslip-sized record, or none),
// which keeps the last one read. An archive "buste" that cannot be opened is reported and gives 0.
int fnProspettoMalattiaMeseIntero(CalcoloBustaContext* ctx, char* prospetto, int conMaternita);

}  // namespace kal::payslip
