#pragma once
// The check made before a payslip is saved: every wage-supplement item of the payslip (and every
// solidarity item SOLID1-SOLID3, SOLFIG) must be linked to its event, so that the event's refund
// reaches the monthly INPS declaration.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 after the message naming the first item of the payslip's rows without its event (the CIG
// items by their link in the payslip's work archive evcigbs, the solidarity items by the RBuste
// record `rbuste`, in both cases with the event itself in "evcig"); 0 when every item is linked.
// ASSCI items need no event. `anno` goes to the reading of the link unchanged.
int fnControllaEventiCigBusta(CalcoloBustaContext* ctx, const char* busta, int azienda,
                              const char* rbuste);

}  // namespace kal::payslip
