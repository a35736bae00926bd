#pragma once
// The waiting-day rows of an event of the attendance summary: the working days of its first days
// (CMCIN, at the day's pay of the month before), the working days or hours of the whole episode
// (CMCDT), and the event's further item.

namespace kal::payslip {

struct CalcoloBustaContext;

// The working days from `primo` to `ultimo` (day numbers of one month) by the employee's
// calendar and sheet, with their hours added to `ore` (7-byte decimal). `carenza` 1 counts the
// holidays and the days off the calendar marks 'F', 'W', 'Z' too.
int fnGiorniLavorativiIntervallo(CalcoloBustaContext* ctx, char* ore, int primo, int ultimo,
                                 int carenza);

// The rows of each periodic event `evento` of the context month's summary (`meseBusta` 1) or of
// the month before's (0) from row `*righe` on, advancing it. 0.
int sbCausaliCarenzaMalattia(CalcoloBustaContext* ctx, int evento, int meseBusta, int* righe);

}  // namespace kal::payslip
