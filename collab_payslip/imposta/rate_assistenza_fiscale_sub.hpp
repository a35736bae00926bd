#pragma once
// The monthly withholding of the tax assistance (730) against the net pay: what is due this
// month on each debt, with its instalment interest, is withheld as far as the net pay bears it;
// when it cannot bear all of it the withholding is shared out in proportion and the rest is
// carried to the next payslip with one month's interest, in the payslip's new-adjustment data.
// The step ends by writing the 730 rows of the withholdings and of the interests.

namespace kal::collab {

struct CalcoloBustaSubContext;

void sbRateizzaAssistenzaFiscale730Sub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
