#pragma once
// The employee's contribution exemption as the payslip sees it: the internal exemption kind (1 to
// 43) derived from the supplementary master, its label, whether it may apply and whether it
// covers a period, its annual amount, instalments and days-per-year divisor, the two options of
// the master, and the kind recorded on the payslip's S data. Every computation that depends on the
// exemption (the exempted pension fund, the TFR of the payslip) works on that kind.
//
// Dates are day numbers (0 = no date), amounts 7-byte decimals.
//
// Routines of contributi/esoneri_busta that stages below the contributions apply too, so they sit
// here, in the folder of the rules the stages share, where every stage that uses them can see them.

#include <cstdint>
#include <string>

namespace kal::payslip {

// The month relations of a period: 1 when (mese, anno) lies between the months of the two dates,
// a missing start counting as month 0 of year 0 and a missing end as month 99 of year 9999.
int fnMeseNelPeriodo(int mese, int anno, int32_t dataInizio, int32_t dataFine);

}  // namespace kal::payslip
