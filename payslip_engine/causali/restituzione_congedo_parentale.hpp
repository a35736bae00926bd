#pragma once
// The parental leave taken in October 2023 under the old rules and returned on a later payslip:
// the payslip pays the restitution through two items, one for each amount to be returned, each
// with the days and the amount its busres30 records carry.

namespace kal::payslip {

struct CalcoloBustaContext;

// Items of the two restitution amounts (codes M047 and L328 of the declaration).
inline constexpr int CAUSALE_RESTITUZIONE_M047 = 10618;
inline constexpr int CAUSALE_RESTITUZIONE_L328 = 10619;

// Removes the payslip's unlocked restitution rows, totals the days and the two amounts of the
// payslip's records in the TEMP busres30 (when it can be opened) and sets each item with a
// non-zero total: quantity the days, unit amount the total over the days, amount the total.
void sbRestituzioneCongedoParentale(CalcoloBustaContext* ctx, char* /*inutilizzato*/, char* busta);

}  // namespace kal::payslip
