#pragma once
// Whether the family allowance may be paid in a new payslip: the employee's documentation handed
// in (payslip byte 121), decided from the tables and the employee's data where they answer, asked
// of the user otherwise, with the children at their age limit and the recount of the family unit.

namespace kal::payslip {

struct CalcoloBustaContext;

// The answer of a check that stopped the calculation. The check no longer stops (the routines
// it calls are all built): the callers that still test for it never see it.
inline constexpr int DOCUMENTAZIONE_NON_DISPONIBILE = -98;

// Sets payslip byte 121 ('S' handed in or not needed, 'N' not: the payslip's allowance days are
// then 0) from the qualification, the employee's data C and supplementary master where they
// answer, and the user's answer otherwise, and recounts the family unit where the check asks it
// (with the host's family window after the question). 0.
int fnChiediDocumentazioneAssegniFamiliari(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
