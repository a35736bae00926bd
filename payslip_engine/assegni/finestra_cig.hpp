#pragma once
// The window of a wage-supplement (CIG) item as the engine sees it: the work record prepared for
// the host from the payslip and the item's link to its event, the entry of the event the window
// confirmed, and the link and the item's cigsol record written back after the host answered.
//
// Routines of cig/finestra_cig that apply the rules of the family allowance, so they sit in its
// folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// After the host confirmed the window of the item on row n: the payslip's link of the item in
// the work copy of evcigbs (created when missing, with the next progressive of the kind) takes
// the window's event, period and single-ceiling mark and the item's code; unless the row's value
// was typed by hand or the item is the absence not advanced (kind 99), the item's cigsol record
// is written again for the new event. 1 written, 0
// when the work archive cannot be reached (the row then left as it was).
int sbRegistraFinestraCig(CalcoloBustaContext* ctx, char* finestra, char* altriDati, int tipo,
                          int n, int dimensione, const char* opzioni);

}  // namespace kal::payslip
