#pragma once
// The row of the extraordinary leave for the care of a disabled relative (personalisation CON151):
// valued from the daily pay of the leave indemnity statement, by the day or by the hour, at the
// row's percentage.

namespace kal::payslip {

struct CalcoloBustaContext;

// Values row n of personalisation CON151: asks the host for the employee's INPS indemnity table
// when the master has none; unit value the statement's daily pay (over the daily hours for an
// hourly row), amount the unit value times the quantity at the row's percentage, rounded to the
// currency. A row left without an amount is removed.
void sbCalcolaCausaleCON151(CalcoloBustaContext* ctx, int n);

}  // namespace kal::payslip
