#pragma once
// The rows of a base payslip that recover, in monthly instalments, the withholdings suspended
// earlier ("IRPSOS", "REGSOS", "COMSOS", "ACCSOS", "INPSOS", "ALTSOS"), from the plans of the
// collaborator's other data of the year.

#include <string_view>

#include "collab_payslip/contesto/contesto_sub.hpp"

namespace kal::collab {

// The row of a recovery item set afresh: the item's row of a sign other than '+' (else the first
// free row) cleared and, for a non-zero amount and an item defined with sign '-', filled with the
// amount rounded and fixed; the rows compacted.
void sbImpostaRigaRimborsoForfetarioSub(CalcoloBustaSubContext* ctx, std::string_view voce,
                                        Dec importo);
// Every plan's instalment of the payslip's month into its row (the main base payslip only). A plan
// whose instalment is not worked out yet gets it now, written back into the other data. Nothing
// when the other data cannot be read.
void sbRecuperoRitenuteSospeseSub(CalcoloBustaSubContext* ctx, const char* busta);

}  // namespace kal::collab
