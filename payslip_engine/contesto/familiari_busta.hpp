#pragma once
// The employee's dependants of the payslip's month, counted from his family data.

namespace kal::payslip {

struct CalcoloBustaContext;

// Counts the employee's dependants of the payslip's month from the family data of the master's
// family year (read in calculation kind 3 for a tax-adjustment payslip, else 1): the spouse, the
// children (the child in the spouse's place first) and the other dependants, 13 members before
// 2015 and 25 from 2015 by the master's year. A master whose family deductions are off ('N')
// counts none. Each output may be null; with `memorizza` the three counts go into the payslip.
// 1 when the family data cannot be read (outputs untouched), else 0.
int fnContaFamiliariACarico(char* busta, char* anagrafica, int* totale, int* figli, int* altri,
                            int memorizza);

}  // namespace kal::payslip
