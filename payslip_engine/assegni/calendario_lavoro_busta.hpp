#pragma once
// The day and hour counters of a payslip the batch run makes, from the employee's work calendar:
// working days, Saturdays, paid days, accrual quantity, family-allowance days, hours and the
// contractual divisor, with the day count the batch gives every payslip, a hiring or a leave
// period inside the month, a calendar the table does not hold, and the day-dependent set-ups of
// the month that follow.

namespace kal::payslip {

struct CalcoloBustaContext;

// The counters of the context's payslip (`altriDati`, its other-data record). `giorniBatch` is
// the day count of the whole batch (0 none): it replaces the calendar's working days; with
// `opzioneGiorni` 'S' a payslip that already has its working days keeps them. Positions without a
// day count of their own are cleared; the main base payslip of a leaver gets the days from his
// hiring to his termination. The calendar archive's open and read failures are told and leave the
// counters as they were; a calendar record the table does not hold is no error: the master's
// days and hours of the month and a conventional month of 26 paid days and four Saturdays stand
// in.
void sbCalendarioLavoroBusta(CalcoloBustaContext* ctx, char* altriDati, int giorniBatch,
                             char opzioneGiorni);

}  // namespace kal::payslip
