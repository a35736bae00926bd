#pragma once
// The weeks of a military recall and of a notice, counted for the item's entry window as the
// Sundays of the window's period.

namespace kal::payslip {

// The Sundays from the first to the last day of the window's period (both included) into the
// work record's weeks of the recall (`sbSettimaneRichiamo`) or of the notice
// (`sbSettimanePreavviso`). A period without its dates, or ending before it starts, counts none.
void sbSettimaneRichiamo(char* lavoro);
void sbSettimanePreavviso(char* lavoro);

}  // namespace kal::payslip
