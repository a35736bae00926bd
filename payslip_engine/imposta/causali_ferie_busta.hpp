#pragma once
// The holiday and leave items of a payslip: holiday and other leave taken by the day or the hour,
// holiday and leave paid in lieu, permits, as the contribution base of the month counts them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The total of the holiday and leave items of `busta` into `totale` (7-byte decimal, cleared
// first): `fonte` 1 from the payslip's stored items, 0 from the context's pay-item rows (`ctx`
// then required). `flag` is kept for the callers and not used by the total.
void fnTotaleCausaliFerieBusta(CalcoloBustaContext* ctx, const char* busta, int fonte, char* totale,
                               int flag);

}  // namespace kal::payslip
