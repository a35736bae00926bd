#pragma once
// The family-allowance days of the payslip that its wage-supplement items carry: INPS pays the
// allowance of the suspended days with the supplement, so the days an item's event covers are
// kept on its cigsol record and taken off the payslip's own days (at most 26 in all).

namespace kal::payslip {

struct CalcoloBustaContext;

// The item's days into its cigsol record `cigsol` (offset 142). Only the figurative items (CIGFI,
// CGSFI, CGDFI) of a company that keeps attendance sheets have days; for every other item they
// are 0. 0 counted; ORE_PART_TIME_NON_DISPONIBILE when the count needs the walk over the
// attendance sheet, which this engine does not do yet (message shown, days left at 0).
int sbCalcolaGiorniAssegniCig(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                              const char* busta, char* cigsol);

// The days already attributed to the payslip's items in the archive at `percorso`, the item
// `esclusa` left out; 0 when the archive cannot be read.
int fnNuovaCig_GiorniAssegniCigFigAltriEventi(const char* percorso, const char* busta, int esclusa);

// When one of the payslip's items of the work copy has no days, the days of all of them go back
// to the payslip's family-allowance days (at most 26) and the items' days are cleared.
void sbRipristinaGiorniAssegniCig(char* busta);

}  // namespace kal::payslip
