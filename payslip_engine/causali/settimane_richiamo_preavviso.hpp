#pragma once
// The weeks of a military recall and of a notice, counted as the Sundays of the item's period.

namespace kal::payslip {

// The Sundays from the window record's period start to its end, both included, into the
// record's weeks of recall (sbSettimaneRichiamo) or of notice (sbSettimanePreavviso); 0 for a
// period without its dates.
void sbSettimaneRichiamo(char* finestra);
void sbSettimanePreavviso(char* finestra);

}  // namespace kal::payslip
