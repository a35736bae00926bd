#pragma once
// The income-tax deductions for dependent family members: the spouse, the child counted in the
// spouse's place, the children and the other dependants, each month by month from the dependants
// of the year, the year's deduction table and the income for the deductions, step by step in the
// calculation log. Results add into the amounts of the computation (the caller clears them).

namespace kal::payslip {

struct StrutturaCalcoloDetrazioni;

// Runs the deductions that apply and are not taken by hand from the numeric sheet. `indiceMese`
// is the payslip's month from 0 (-1 none); `primoMese` and `ultimoMese` are month indexes 0-11.
void sbCalcolaDetrazioniFamiliari(StrutturaCalcoloDetrazioni* s, int indiceMese, int primoMese,
                                  int ultimoMese);
// Variant 0 the spouse, 1 the child in the spouse's place.
void sbCalcolaDetrazioneConiuge(StrutturaCalcoloDetrazioni* s, int indiceMese, int primoMese,
                                int ultimoMese, int variante);
// Category -1 all children (4-7 are the category computations, which need a category record).
void sbCalcolaDetrazioneFigli(StrutturaCalcoloDetrazioni* s, int indiceMese, int primoMese,
                              int ultimoMese, int categoria);
void sbCalcolaDetrazioneAltriFamiliari(StrutturaCalcoloDetrazioni* s, int indiceMese, int primoMese,
                                       int ultimoMese);

// 1 when the children's deduction logs under the payslip's section: the payslip of the month
// with no children figure on the numeric sheet, the host's recalculation, or a payslip from
// March 2022.
int fnLogDetrazioneFigli(const StrutturaCalcoloDetrazioni* s);
// The highest number, over the twelve months, of children dependent in one month (the child in
// the spouse's place included when the master counts one).
int fnNumeroMassimoFigliMese(const char* familiari, const char* anagrafica);

// The months from the date (day number) to the end of `anno`, the date's month included: 12 for
// a date in an earlier year, 0 for one in a later year.
int fnMesiAFineAnno(int data, int anno);

}  // namespace kal::payslip
