#pragma once
// Whether a payslip records no work at all and no absence other than wage-supplement (CIG) or
// solidarity absences: the one test that the accrual reduction for CIG hours, the absences of
// the additional pays and the contribution bases share.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the payslip has neither days nor hours worked, no holiday, leave, other-absence,
// sickness or injury row, and a row of the CIG group: variant 0 every CIG and solidarity item,
// variant 1 the solidarity items only. `riga` -1 looks at every row for the group, else only at
// that row; with `nuovoRegime` a row whose item the wage-supplement work archive (TEMP copy)
// holds for the payslip, with the new-adjustment amounts set, is not looked at.
int fnCategoriaPersonalizzazioneAssenza(const CalcoloBustaContext* ctx, int riga, int nuovoRegime,
                                        int variante);

}  // namespace kal::payslip
