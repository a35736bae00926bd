#pragma once
// The working-time figures of the payslip's reference month that the wage supplement and the
// monthly declaration read from the payslip's new-adjustment record: the pay kind, the contract
// divisor, the weekly contract hours, the part-time percentages, the number of monthly pays and the
// working hours of the month. They are filled once per payslip calculation, after the fixed pay.

namespace kal::payslip {

struct CalcoloBustaContext;

// The answer of the payslip's routines when the payslip needs a reading this engine does not do
// yet: the message naming it has been shown and the calculation must stop.
inline constexpr int ORE_PART_TIME_NON_DISPONIBILE = -99;

// Fills the figures of the reference month into `lavoro` (the new-adjustment record), with the
// reference pay of the wage supplement: the table reader's answer when the qualification or the
// contract cannot be read (the record stays as far as it was filled), 1 when the calendar cannot
// be read, otherwise the answer of the building pay's step (1 done, ORE_PART_TIME_NON_DISPONIBILE
// when that pay needs a reading this engine does not do yet).
int sbCalcolaOreMensiliPartTime(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                char* busta, char* lavoro);

// The month's days of the yearly calendar record `calendario` corrected by the employee's cyclic
// timetable of the month (the attendance summary's, else the master's): a rest day the cycle
// works, a working day it rests, a holiday on a rest day of the cycle get their own letters.
void marcaCalendarioDaOrario(CalcoloBustaContext* ctx, const char* busta, char* calendario,
                             int anno, int mese);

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

// The month's part-time percentage of a vertical or mixed part-timer paid a fixed amount into the
// new-adjustment record; nothing for any other employee or payslip.
void sbPercentualePartTimeMese(CalcoloBustaContext* ctx, const char* calendario,
                               const char* copiaCalendario, const char* ditta,
                               const char* anagrafica, const char* busta, char* lavoro);

// 1 when the payslip has a row with personalisation "MAGMEN" and the master's bytes 530 and 674
// are both 'S'; else 0.
int fnDipendenteMagMen(const CalcoloBustaContext* ctx, const char* anagrafica);

// The value of `giorni` days of the payslip: the days times the daily pay, or for an hourly pay
// kind the days times the daily hours times the hourly pay, rounded to the currency; written to
// `destinazione` when given. The value.
void sbValoreOreGiorni(const char* busta, const char* lavoro, int giorni, char* destinazione);

// 1 when the employee's timetable of the month (the attendance summary's code, else the master's)
// exists and has a cycle of days; else 0.
int fnOrarioConCiclo(const char* anagrafica, int anno, int mese);

}  // namespace kal::payslip
