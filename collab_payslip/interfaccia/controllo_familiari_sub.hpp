#pragma once
// Whether the collaborator's dependants changed against the month before, so that the user is
// advised to have the month's deductions worked out again.

#include <cstdint>

namespace kal::collab {

struct CalcoloBustaSubContext;

// For the main base payslip of a month that is no adjustment: 1 when the children and the other
// dependants of the month are as many as the latest earlier payslip of the year counted (or it
// counted none of a kind), 0 when they changed or a child's under-three increment ended in the
// month before (told, when `mostra`). Any other payslip: 1.
int fnControllaComponentiFamiliariSub(CalcoloBustaSubContext* ctx, int mostra);
// The host's check on a payslip record (2,048 bytes) of the current company: the context built
// around it, the collaborator's master of the payslip's year read. 0 when the master cannot be
// read.
int32_t fnControllaComponentiFamiliari(const char* busta, int32_t, int32_t, int32_t mostra);

}  // namespace kal::collab
