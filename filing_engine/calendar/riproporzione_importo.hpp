#pragma once
// An amount of the payslip brought from the part of the month it was paid for to another count
// of days or hours, by the employee's working-time class: hourly workers ('1') by hours, daily
// workers ('2') by days, the others by days, or by hours on a part-time payslip.

namespace kal::filing {

// Scales `importo` (7-byte decimal) in place: amount / divisor x multiplier, with the day or
// hour pair the class chooses. A part-time payslip ('P' at 187 with hours at 1237) of a class
// other than '1' and '2' is scaled by hours, with `orePartTime` as multiplier when the
// employee's part-time kind (312) is 'I' and they are given. A worker whose option (664) is 'S'
// keeps the amount when the day divisor is not above the day multiplier. With `scala` the divisor
// used goes to 2055 unless that is already filled, and the multiplier to 2062. A zero divisor
// gives zero, with a warning naming the employee when the amount was not zero.
void sbRiproporzionaImporto(const char* dipendente, const char* busta, char* scala, char* importo,
                            const char* divisoreGiorni, const char* moltiplicatoreGiorni,
                            const char* divisoreOre, const char* moltiplicatoreOre,
                            const char* orePartTime);

}  // namespace kal::filing
