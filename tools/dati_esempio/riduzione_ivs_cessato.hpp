#pragma once
// The 2024 reduction of the IVS share on the last payslip of a worker who leaves in the month.
// That payslip is written by the installation, not computed by the payroll: it is given the
// reduction the payroll gives every payslip whose month's pay stays within the ceiling (7 points
// up to 1,923 euro, 6 points up to 2,692, the pay taken in whole euro), on the month's pay alone,
// since in 2024 the reduction does not reach the 13th-month accrual the payslip also pays. The
// payslip then carries what a computed one carries: the reduction item 10465 among its pay
// items, the rate in its S data and the two lines of its calculation log the declaration reads
// the base from.

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

// The reduction of every written payslip of the company's leavers; 0 done, non-zero on failure.
int scriviRiduzioneIVSCessati(const generatore::Azienda& azienda);

}  // namespace kal::strumenti
