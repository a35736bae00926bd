#pragma once
// The absence rows of an injury statement: the days (or hours) the injured worker is absent in
// the month, ASINF for an event of the month and ASIFP for one begun before it, counted over the
// event's calendar and capped at the worker's month.

namespace kal::payslip {

struct CalcoloBustaContext;

// A monthly-paid worker's rows of an event begun before the month: the ASIFP row and, when the
// event ends in the month of its calendar, the ASINF row (hours for the vertical part-timer, days
// otherwise). `quantitaAsinf` and `quantitaAsifp` are the quantities the rows held before the
// statements were rebuilt. 0.
int sbAssenzeInfortunioPartTime(CalcoloBustaContext* ctx, char* prospetto,
                                const char* quantitaAsinf, const char* quantitaAsifp);
// A monthly-paid worker's ASINF row of an event within the month (a whole month: the month's
// days or hours less those worked). 0.
int sbAssenzaInfortunioMese(CalcoloBustaContext* ctx, char* prospetto, const char* quantitaAsinf);
// Any other worker's ASIFP row of an event begun before the month (hours for part-timers and
// hourly workers, days otherwise). 0.
int sbAssenzaInfortunioPregressa(CalcoloBustaContext* ctx, char* prospetto,
                                 const char* quantitaAsifp);

}  // namespace kal::payslip
