#pragma once
// Whether the pay of an unpaid payslip is being reclaimed: such a payslip's figures still count
// in the year's totals while a recovery of the payroll services takes them back.

namespace kal::payslip {

// 1 when the recoveries archive of company `azienda` holds a recovery in force for the payslip
// `busta` (its employee, year, month, kind and number), else 0 (also without the archive).
int fnBustaInRecuperoRecbus(const char* busta, int azienda);

}  // namespace kal::payslip
