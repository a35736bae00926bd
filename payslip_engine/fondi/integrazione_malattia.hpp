#pragma once
// The sickness and maternity statements of a payslip turned into pay-item rows: the INPS
// indemnity the employer advances (one item per event type), the employer's integration of the
// pay up to the contract's percentage, the employer's top-up, and the hours lost on the first day
// of the event. Every run first removes the rows an earlier run made, so a recalculation rebuilds
// them from the statements alone.

namespace kal::payslip {

struct CalcoloBustaContext;

// The rows of the payslip's statements; `accumulatore` (7-byte decimal) is added the days (at
// immission) or the event days the building-fund sickness provision needs; `recordFerie` goes on
// to the holiday accrual of the optional maternity.
void sbIntegrazioneMalattia(CalcoloBustaContext* ctx, char* accumulatore, char* recordFerie);

}  // namespace kal::payslip
