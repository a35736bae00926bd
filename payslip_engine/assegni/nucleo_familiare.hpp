#pragma once
// The family unit of the payslip's employee for the family allowance, counted again from his
// family members of the year, confirmed by the user when asked, and carried into the context's
// master and the payslip.

namespace kal::payslip {

struct CalcoloBustaContext;

// The host action that shows the family counts for confirmation.
inline constexpr int AZIONE_NUCLEO_FAMILIARE = 9;

// Reads the employee again and, from 2015 for an employee whose supplementary data ask for it
// ('S' at 413), counts his family unit for the allowance less `figliEsclusi` children; with
// `conferma` set the host's family window confirms the counts (when it answers 0 the counts as
// read and counted stand). The counts go into the context's master (553, 557, 561, 569, 571,
// 582) and into the payslip (116, 152). 1, or the host's answer when it was asked; 0 when the
// employee cannot be read.
int fnAggiornaNucleoFamiliare(CalcoloBustaContext* ctx, int figliEsclusi, int conferma);

}  // namespace kal::payslip
