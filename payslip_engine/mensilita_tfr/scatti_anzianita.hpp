#pragma once
// Seniority increments: every so many months of service the contract grants one more increment,
// up to a maximum; the increments' amount (contractual amounts by level, percentages of pay
// elements, or both) becomes the payslip's fourth pay element and the master moves on to the
// next increment date.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when a periodic record of the contract (the employee's level, or the first level when the
// master names none) is dated in `anno` and `mese`; the walk ends at the first record of another
// period group.
int fnRinnovoContrattoNelMese(const CalcoloBustaContext* ctx, const char* contratto, int anno,
                              int mese);

// The increment of the month when the master's next increment date (265) falls in the context
// month, or the contract's periods or the recalculation switch ask for it: counts the increment
// (payslip 1716, master 263), works out the amount into payslip 143 (and master 269), moves the
// next date on (master 265, payslip 2010) and writes the master back, telling the user. A contract
// record that cannot be read changes nothing. Returns 0.
int fnAggiornaScattoAnzianita(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
