#pragma once
// The tax assistance (730) of the payslip: the employer, as withholding agent, refunds the credits
// and withholds the debts of the employee's 730-4 result from the month of the first 730
// operation, at once or in monthly instalments with their interest; the second advances on
// account are withheld whole in the month the company chose. When the office asks for it, the
// credits are first set against the debts so that only what remains is spread over the plan.
//
// Routines of imposta/assistenza_fiscale that stages below the income tax apply too, so they sit
// here, in the calculation context's folder, where every stage that uses them can see them.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// What the compensation set off for the row of an item (its personalisation and sign: '-' the
// debt's compensated amount, any other sign the credit's) into `importo`, from the payslip's
// new-adjustment data; 0 when the payslip was not compensated (1559 not "S") or the item has
// none (the amount is then 0), 1 otherwise.
int fnImportoCompensatoCausale730(const char* busta, const char* datiConguaglio, char* importo,
                                  const char* personalizzazione, char segno);

}  // namespace kal::payslip
