#pragma once
// The collaborator's loans and pay assignments repaid through the payslip (the company's
// "prestiti"): each base computation of the net pay deletes the payslip's movements and writes
// them again, one per loan that deducts in the month, lowering the net pay (+887) by each
// instalment.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The loans deducted from the payslip's net pay (`SB_NETTO`), their movements written.
void sbTrattenutaPrestitiSub(CalcoloBustaSubContext* ctx);

// Deletes every movement of the payslip: 0 done (also when the company keeps no loans), 1 the
// archive could not be opened or a movement could not be deleted (shown).
int fnCancellaPrestitiBustaSub(const char* busta);

}  // namespace kal::collab
