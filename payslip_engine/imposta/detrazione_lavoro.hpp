#pragma once
// The income-tax deduction for employment income of one deduction computation: the bands of the
// year's deduction table applied to the income for the deductions, the proportion by the
// deduction days over 365, the increment of the income bands, the further deduction from 2022
// and the minimum deduction, every step in the calculation log.

namespace kal::payslip {

struct StrutturaCalcoloDetrazioni;

// Writes the employee work deduction (and, for every kind but 11, its computed flag) into the
// amounts of the computation.
void sbCalcolaDetrazioneLavoroDipendente(StrutturaCalcoloDetrazioni* s);

// 1 when the computation logs under the payslip's work-deduction section: the payslip of the
// month with no manual deduction days on the numeric sheet, or the host's recalculation.
int fnLogDetrazioneLavoroDipendente(const StrutturaCalcoloDetrazioni* s);

// The increment of the first band (0..4) that holds the income, both bounds included: the spouse
// bands with selector 0, the employee bands with any other; zero when no band holds it.
void sbCorrettivoDetrazione(const StrutturaCalcoloDetrazioni* s, int tabella, char* risultato);

// The days from `data` (day number) to 31 December of `anno`, both included, on 365 days a year:
// 365 for a date of an earlier year, 0 of a later one; 29 February is not counted.
int fnGiorniAFineAnno(int data, int anno);

}  // namespace kal::payslip
