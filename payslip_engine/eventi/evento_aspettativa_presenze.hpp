#pragma once
// The leave-of-absence event of an employee's attendance sheet over some days of a month.

namespace kal::payslip {

// Scans the employee's attendance sheet from the day of `dal` to the day of `al` within the month
// of `dal` (ISAM day numbers): on each day the first event slot whose event has the payslip kind
// "Ao" or "Ar" sets `tipo` to 'S' ("Ao") or 'T' ("Ar") and gives its event code; a later day
// overrides an earlier one. The event code found, 0 when none (also when the sheet cannot be
// opened, which is told). A period without its dates (or ending before it starts) reads nothing.
int fnEventoAoArDaPresenze(int dipendente, int dal, int al, char* tipo);

}  // namespace kal::payslip
