#pragma once
// How much an employee worked and was already paid in a month or a year: the taxable amounts of
// the year's payslips in this company and in the group's other companies, the pension-fund
// benefit that rests on them, the worked hours of the attendance archive and the payslip's
// period completed from the payslips before it.

namespace kal::payslip {

// Adds into `totale` (7-byte decimal, cleared first) the contribution base of the employee's
// base and additional payslips of `anno` up to `mese` ("buste" of the current company): those of
// the employment that began on the master's hiring date, each counted when `flag` is 'S' or the
// payslip is marked for the benefit totals.
void sbSommaImponibileBusteAnno(int anno, const char* anagrafica, int mese, char* totale,
                                char flag);
// The same over the employee's other employments of the year ("/usr/pag/%04d/dipprec" of the
// company, those marked to count), each read in the other company's payslips; nothing when the
// archive cannot be opened.
void sbSommaImponibileAziendePrecedenti(int azienda, int anno, const char* anagrafica, int mese,
                                        char* totale, char flag);
// The pension-fund benefit of the year: `percentuale` 50 or 0 and the amount it applies to
// (7-byte decimals). 0 no benefit; 1 the whole amount is at the benefit; 2 up to `importo`.
int fnBeneficioFondoPensione(int azienda, const char* anagrafica, const char* supplementari,
                             int anno, char* importo, char* percentuale);
// The hours of month `mese` of `anno` the attendance archive "pres" gives the payslip's
// employee, worked and equal to worked, up to the payslip's date (from the period's first day
// for a payslip after the first of the month) into `ore` (7-byte decimal). -1 done; 0 the
// archive cannot be opened (told).
int fnOreLavorateDaPresenze(int anno, int mese, char* busta, char* ore);
// Completes the payslip's period: the end at the end of the month (or at an earlier termination
// when the month has no timetable resumption), the start at the first of the month or the day
// after the previous payslip of the month, never before the hiring; `malattia` and `infortunio`
// take 'S' from the statements of the previous month's base payslips and of the month's earlier
// payslips. 1 done; 0 "buste" cannot be opened (told).
int fnImpostaPeriodoBustaDaPrecedenti(char* malattia, char* infortunio, char* busta, int anno,
                                      int mese);

}  // namespace kal::payslip
