#pragma once
// The income-tax deduction for employment income of one deduction computation: the bands of the
// year's deduction table applied to the income for the deductions, the proportion by the
// deduction days over 365, the increment of the income bands, the further deduction from 2022
// and the minimum deduction, every step in the calculation log.
//
// Routines of imposta/detrazione_lavoro that stages below the income tax apply too, so they sit
// here, in the folder of the rules the stages share, where every stage that uses them can see them.

namespace kal::payslip {

struct StrutturaCalcoloDetrazioni;

// -1 (all bits set) for a leap year, else 0.
int fnAnnoBisestile(int anno);

}  // namespace kal::payslip
