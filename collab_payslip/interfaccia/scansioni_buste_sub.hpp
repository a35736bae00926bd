#pragma once
// The readers of the collaborator's payslips of the year that other steps ask one question each:
// whether earlier payslips are still off the numeric sheet, and whether payslips lie between the
// end of the collaboration and the current payslip.

#include <cstdint>

namespace kal::collab {

struct CalcoloBustaSubContext;

// A base or additional payslip that is neither carried onto the numeric sheet nor of a closed
// year-end adjustment: one the sheet still has to take.
bool fnBustaDaRiportareSub(const char* busta);
// 1 when a payslip of an earlier month of the year is still to be carried, or "buste" cannot be
// opened (told); else 0.
int fnBustePrecedentiNonAggiornateSub(CalcoloBustaSubContext* ctx);
// 1 when a base or additional payslip of the collaborator lies from the month after the end of
// the collaboration (payslip +1765) up to the month before the payslip's; else 0 (also when
// "buste" cannot be opened, told).
int fnBusteDopoFineCollaborazioneSub(CalcoloBustaSubContext* ctx);

// The host's question whether the numeric sheet still misses payslips of earlier months (the
// two-pointer frame): the answer, 0 when the set-up fails.
int32_t fnVerificaAggiornamento(void** ambiente, char* hostRecord);

}  // namespace kal::collab
