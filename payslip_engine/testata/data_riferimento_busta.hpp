#pragma once
// The reference date of a payslip for the contract tables: the date on which the contract's
// pay of the level is taken.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The payslip's reference date (a day number) into `data`: the payslip date; the end of its pay
// period when it has one; for a company whose period is the month before (company 424 and 569
// "S") without a period end, the last day of the period month, which also becomes the payslip's
// period end; for a company that follows the attendance sheet (424 "S"), the first day of the
// period month from the period start on that the employee's attendance marks as the reference.
void sbDataRiferimentoBusta(CalcoloBustaContext* ctx, int32_t* data);
// The attendance-sheet date: the first day of `mese` of `anno`, from `giorno` on, whose attendance
// record of the employee (company archive "pres") is marked as the reference day replaces
// `data`. Nothing changes when the archive cannot be opened or no day is marked.
void sbDataPresenzaRiferimento(int anno, int mese, int giorno, int dipendente, int32_t* data);

}  // namespace kal::payslip
