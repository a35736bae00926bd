#pragma once
// Whether the pay of a payslip is being taken back: an unpaid payslip counts in the year's figures
// only while the recoveries archive holds a recovery of it in force.

namespace kal::payslip {

// 1 when the recoveries archive of company `ditta` holds a recovery in force of payslip `busta`
// (its employee, year, month, kind and number), else 0 (also for a company without the archive
// or an archive that cannot be read).
int fnBustaInRecuperoRecbus(const char* busta, int ditta);

}  // namespace kal::payslip
