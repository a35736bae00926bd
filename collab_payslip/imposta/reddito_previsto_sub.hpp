#pragma once
// The collaborator's income of the year projected for the deductions of the deductions window
// and of the payslip's final completion: what the numeric sheet already carries, the year's
// payslips not yet on it, the current payslip, the fees the contracts still plan from the months
// after it, and the master's other income. The part of it that is not collaboration income proper
// (an incentive's percentage) is kept apart as "income 3".

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The projection for the collaborator's numeric sheet `numerica` and master `anagrafica` into
// `reddito` (the income for the deductions, less income 3) and `reddito3`, the year's earlier
// employments included. A master that cannot be read leaves both at zero, an unopened contracts
// archive (told) stops the projection where it stands.
bool sbRedditoComplessivoPrevistoSub(CalcoloBustaSubContext* ctx, const char* anagrafica,
                                     const char* numerica, core::Dec& reddito, core::Dec& reddito3);

// The fees the collaborator's contracts of the payslip's contract year still plan for the year:
// from the payslip's month, or, for the payslip's own contract, from the month after the end of
// its period, the month's fee of every month the contract pays; a closed contract plans nothing.
// Added into `totale`; false when "contratt" cannot be opened (told), `totale` then as it was.
bool fnCompensiContrattiFuturiSub(const char* busta, core::Dec& totale);

}  // namespace kal::collab
