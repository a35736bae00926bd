#pragma once
// The sickness gratuity base of a building worker whose fund accrues the gratuity on it (fund
// table option '2'): the hourly pay net of the ELDIS item, brought to the hour of a fixed-amount
// employee by the hourly coefficient, over the month's sickness hours, and the sickness gratuity
// that the fund's sickness percentage takes of it.

namespace kal::payslip {

struct CalcoloBustaContext;

// The hourly coefficient of a fixed-amount employee (pay code "O2" or "I2", or the master's
// fixed-amount flag, with a fixed monthly quantity): hours per day x 5 / 6 when the worker's
// calendar has Saturdays off ('S' days), hours per day otherwise. `coefficiente` (7-byte
// decimal) is left as it is for any other employee.
void sbCoefficientePagaOraria(CalcoloBustaContext* ctx, char* coefficiente);

// The sickness gratuity base (payslip "Imponibile Gratifica Malattia") and the sickness gratuity
// of the payslip's fund table with the sickness gratuity on that base. The base is taken over the
// sickness statements' total of the run and the sickness-refund days that the payslip's CARRIM
// item set in the context when its pay items were loaded. Any other table, or a payslip with no
// table that can be read, is left as it is.
void sbPagaOrariaNettaELDIS(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
