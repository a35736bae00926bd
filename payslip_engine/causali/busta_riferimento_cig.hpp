#pragma once
// The reference payslip of a wage-supplement item's hourly pay, looked up for the item's window.

namespace kal::pds {
struct Campo;
}

namespace kal::payslip {

// Looks up in "buste" the base payslip the window's work record `finestra` names (year at 146,
// employee at 2, the month in field `mese`, kind at 8, number at 9) into `busta` (2,048 bytes):
// found, `*trovata` becomes 1. Not found: when the month is not the current payslip's, the month
// is cleared and the answer is 1; otherwise the current payslip stands for it (its hourly pay,
// month and year into the work record) and the answer is 0. With `*trovata` 1 (found, or passed
// in) the work record takes the key and the hourly pay of `busta`, in euro. 1 also when "buste"
// cannot be opened (told).
int fnControllaBustaRiferimento(char* finestra, char* busta, const pds::Campo& mese, int* trovata);

}  // namespace kal::payslip
