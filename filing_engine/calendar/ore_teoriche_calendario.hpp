#pragma once
// The company calendar of a payslip's month as the building workers' fund contributions count
// it: the month's theoretical hours and the day counters of the month block.

namespace kal::filing {

constexpr int CONTATORI_CALENDARIO_MESE = 6;

// The theoretical hours of the payslip's month into `ore` (7-byte decimal): the working,
// holiday, 4 November and further counted days of the employee's calendar for that month (with
// the company's patron saint) times the employee's daily hours, less the hours of the payslip's
// "RETFIG" items (their quantity times the daily hours unless the item is in hours). 0 when the
// calendar of that year is missing; 0 done; 1 when "/usr/pag/base/calenda" cannot be opened
// (shown, the hours zero).
int fnOreTeoricheMeseCalendario(const char* dipendente, const char* busta, const char* ditta,
                                char* ore);

// The six day counters of the month block (`anno`, `mese`) of the employee's calendar, without
// holiday processing, into `contatori`; all zero when the calendar is missing. 0 done; 1 when
// "/usr/pag/base/calenda" cannot be opened (shown).
int fnContatoriCalendarioMese(const char* dipendente, const char* ditta, const char* busta,
                              int anno, int mese, int* contatori);

}  // namespace kal::filing
