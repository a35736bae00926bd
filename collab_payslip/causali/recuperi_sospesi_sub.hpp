#pragma once
// The rows of a base payslip that recover, in monthly instalments, the withholdings suspended
// earlier ("IRPSOS", "REGSOS", "COMSOS", "ACCSOS", "INPSOS", "ALTSOS"), from the plans of the
// collaborator's other data of the year, and the flat-rate taxes ("IRPFOR", "REGFOR", "COMFOR",
// "ACCFOR", "IALFOR"), from the plan of the numeric sheet.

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
// Every flat-rate tax's instalment of the payslip's month into its row (the main base payslip
// only): the monthly instalment inside the plan, in the plan's last month what remains after the
// amounts collected and those of the year's earlier payslips; on a deferred adjustment all that
// remains at once. Nothing when the numeric sheet cannot be read.
void sbRecuperoImposteForfetarieSub(CalcoloBustaSubContext* ctx, const char* busta);
// The amounts of an item (by personalisation) on the collaborator's base payslips of the year
// before this one's month that are not carried onto the numeric sheet, added into `totale`;
// false when "buste" cannot be opened or a payslip's items cannot be read.
bool fnTotaleVoceBustePrecedenti(const char* busta, Dec& totale, std::string_view voce);

}  // namespace kal::collab
