#pragma once
// The end date of a collaboration (or the collaborator's death) entered in the payslip header:
// checked against the payslip's period and contract, the payslip set up for the adjustment at the
// end of the collaboration, and the deduction days worked out again once the date is confirmed.

#include <cstdint>

namespace kal::collab {

struct CalcoloBustaSubContext;

// The end date of the payslip (+1765) against `finePrecedente`, the one it had before: 0
// accepted, 1 refused (told, or the payslip's contract is missing). A payslip without an end
// date leaves the adjustment at the end of the collaboration.
int fnControllaDataFinePeriodoSub(CalcoloBustaSubContext* ctx, int32_t finePrecedente);
// The checks of a payslip with an end date; the same answers.
int fnControllaDataFineCollaborazioneSub(CalcoloBustaSubContext* ctx, int32_t finePrecedente);
// The deduction days of the payslip again after its end date was confirmed (and the deductions of
// the month of a base payslip): asked first unless the host's flag is set; none when the
// collaboration ended in another month.
void sbElaboraDataFinePeriodoSub(CalcoloBustaSubContext* ctx, char* altriDati, int32_t flagHost);

// The exported check (the previous end date at the start of the first operation buffer) and
// processing (the host's flag at +12), over the caller's host structure and payslip record. The
// check answers 1 refused, 0 accepted, 0 also when the set-up fails; a check whose calculation
// data cannot be loaded (told) refuses.
int32_t fnControllaDataFinePeriodo(void** ambiente, char* hostRecord);
void sbElaboraDataFinePeriodo(void** ambiente, char* hostRecord);

}  // namespace kal::collab
