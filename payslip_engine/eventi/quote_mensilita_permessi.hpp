#pragma once
// The share of the additional monthly pays (13th to 16th) in the hourly or daily pay of the care
// and disability leave items (ALCIN, FAHAN1, FAHAN2, FIHAN1, HANDIC, ASHAND) and of the parental
// leave item CONOR: added to the row's unit pay, and, times the row's quantity, to the other data's
// totals of the additional pays.

namespace kal::payslip {

struct CalcoloBustaContext;

// `unitaria` (7-byte decimal, in and out) is raised by the share of each pay due; `importo`, when
// given, is the amount the caller hands over (for CONOR it is the share of the 13th and 14th
// themselves, for the others the base). `log` not 0 logs the steps on the row's own field, when
// it has one.
void sbPagaOrariaQuoteMensilitaAggiuntive(CalcoloBustaContext* ctx, const char* ditta,
                                          const char* anagrafica, const char* busta,
                                          char* altriDati, int n, char* unitaria,
                                          const char* importo, int log);

}  // namespace kal::payslip
