#pragma once
// The working-time ratio of an intermittent worker (contribution types H0, H1, G0, G1): the
// hours he worked in the six months before the declaration month over the full-time hours of
// the months he worked, as a percentage. The company declaration counts such a worker in its
// full-time-equivalent workforce by this ratio instead of his part-time percentage.

namespace kal::filing {

// Sets the ratio (485) of the worker record `recordLavoratore` to -1 (not applicable) and, for a
// worker record of contribution type (129) "H0", "H1", "G0" or "G1", to 0 and then to the ratio
// of the six months before the run's month (the year before for months 1 to 6). Each month adds
// the hours of the employee's base payslips (kind 'B') of "/usr/pag/%04d/buste" of the run's
// company that count — qualification read and not of class "C1"/"C2", worker type not 'Z',
// contribution type read and either worker type '5' on a payslip from 2016 or a type outside the
// ordinary A0-F4 ones — from the payslip's other data (1819), or, for a company with 'S' at 424,
// the hours of the employee's timetable resumption of that month; each month with hours adds the
// employee's full-time hours (657) to the divisor. Ratio = hours / divisor, rounded to two
// decimals, x 100. Without full-time hours the ratio stays 0.
void sbPercentualeOrarioSemestre(const char* parametri, const char* recordAzienda,
                                 const char* dipendente, char* recordLavoratore);

// The ratio of the worker record (485) as the record of the month is filled: -1 unless the worker
// is intermittent, else the six-month ratio above. Always 0.
int fnImpostaImportoTipiGH(const char* parametri, const char* recordAzienda, const char* dipendente,
                           char* recordLavoratore);

}  // namespace kal::filing
