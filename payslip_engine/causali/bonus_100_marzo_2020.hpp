#pragma once
// The 100-euro bonus for work in March 2020: an employee who worked at his workplace in March
// 2020 and whose 2019 income did not pass 40,000 euro is paid 100.00 in proportion to the days
// or hours he worked that month against those workable, once in the year, as the BON100 item of
// the payslip of the month his supplementary data name. The time worked comes from the base
// payslips of March or, for a company that keeps attendance, from the attendance sheet.

namespace kal::payslip {

struct CalcoloBustaContext;

// The BON100 row of the context's payslip, when the bonus falls due on it (nothing otherwise).
void sbValorizzaCausaleBon100(CalcoloBustaContext* ctx);

// 1 when an earlier payslip of the year from March up to the payslip's month (kinds 'A' and 'B';
// in the payslip's month those of the other kind, and those of its own kind with a lower number)
// carries a BON100 item; else 0.
int fnBonus100GiaErogato(const char* busta);

// The time worked by the employee in the month, in days (`unita` 'G') or hours ('H'), into
// `risultato` (7-byte decimal): from the attendance sheet when the company keeps it, otherwise
// the sum over his base payslips of the month. 0.
int fnTempoLavoratoMeseBonus100(CalcoloBustaContext* ctx, int mese, int anno, int dipendente,
                                char* risultato, char unita);
// The same from the attendance sheet: a day with worked hours (or a DIARI item) counts one day;
// in hours its hours, overtime and items counted as work included, smart working left out. 0.
int fnTempoLavoratoPresenzeBonus100(CalcoloBustaContext* ctx, int mese, int anno, char* risultato,
                                    char unita);
// The days or hours worked on one payslip: its worked days or hours with the quantities of the
// stored items counted as work, converted by the payslip's daily hours; in hours at most the
// calendar's working hours of March 2020.
void sbTempoLavoratoBustaBonus100(CalcoloBustaContext* ctx, const char* busta, char* risultato,
                                  char unita);

}  // namespace kal::payslip
