#pragma once
// Whether the employee was absent for the whole month of the payslip. By the 15-day rule of the
// absence steps a month counts as wholly absent when the absence takes 15 days of it or more: a
// period that ends in the month on the 15th or later, or that starts in it with 15 days or more
// of the month left, or that covers it all.

namespace kal::payslip {

struct CalcoloBustaContext;

// Days of absence from which the month counts as one of whole absence.
inline constexpr int GIORNI_MINIMI_ASSENZA_MESE = 15;

// 1 when the payslip's absence period (both of its dates set) takes 15 days or more of the
// payslip's month; else 0.
int fnAssenzaPeriodoMeseIntero(CalcoloBustaContext* ctx);

// 1 when the sickness statements of the payslip (kind 'M'; with `conMaternita` non-zero also the
// maternity statements, kind 'N') together cover 15 days or more of the payslip's month, each day
// counted once; else 0. Each statement is read into `prospetto` (a payslip-sized record, or none),
// which keeps the last one read. An archive "buste" that cannot be opened is reported and gives 0.
int fnProspettoMalattiaMeseIntero(CalcoloBustaContext* ctx, char* prospetto, int conMaternita);

}  // namespace kal::payslip
