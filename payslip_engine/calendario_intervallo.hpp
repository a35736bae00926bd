#pragma once
// The day kinds of the employee's work calendar over a run of months, one letter a day, for the
// counts that span a period across months (leave events, reference periods).

namespace kal::payslip {

struct CalcoloBustaContext;

// Writes the kinds of every day from month `primoMese` of `primoAnno` to month `ultimoMese` of
// `ultimoAnno` (at most 24 months) into `testo` from its second character, month after month;
// its first character is left as it is and nothing follows the last kind. A year the calendar
// archive does not hold is the standard calendar of that year (Saturdays off when the
// employee's calendar has them). 0; 1 when "/usr/pag/base/calenda" cannot be opened (message
// shown, text untouched).
int fnOreGiorniCalendarioIntervallo(CalcoloBustaContext* ctx, int primoMese, int primoAnno,
                                    int ultimoMese, int ultimoAnno, char* testo);

}  // namespace kal::payslip
