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

// The month's days of the yearly calendar record `calendario` corrected by the employee's cyclic
// timetable of the month (the attendance summary's, else the master's): a rest day the cycle
// works, a working day it rests, a holiday on a rest day of the cycle get their own letters.
void marcaCalendarioDaOrario(CalcoloBustaContext* ctx, const char* busta, char* calendario,
                             int anno, int mese);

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
