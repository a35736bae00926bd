#pragma once
// The day counts of the payslip's injury statements over the employee's calendar: the month's
// holidays by class, the recount of an event's waiting days and absence days, and the holidays of
// each of the event's five periods.
//
// Routines of eventi/conteggi_infortunio that apply the rules of the pay items, so they sit in its
// folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The month's days of class 'C', 'R', 'F', 'E' and the 'F' days on a Saturday, for the days of
// the month of reference in service, into the context's calendar day counts. Nothing for a
// worker on leave or without his calendar of the year.
void sbContaGiorniCalendarioMese(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
