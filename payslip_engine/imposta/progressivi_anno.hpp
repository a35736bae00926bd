#pragma once
// The year's progressive figures of the tax adjustment held in the calculation context: the
// figures of the payslips already carried onto the employee's numeric sheet, with his other data
// and the totals of his earlier employments of the year. The recomputation of the previous year's
// adjustment and the two adjustments of a leaver in the deferred month switch them between the
// previous year and the payslip's year.

#include "payslip_engine/imposta/conguaglio_imponibile_totali.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Clears the context's figures (the year's days stay, the previous December's and the other day
// count become 0); from then on the adjustment takes its progressive figures from the context.
void sbAzzeraProgressiviAnno(CalcoloBustaContext* ctx);

// Loads the figures of `anno` for the payslip's employee: a year before the payslip's takes that
// year's numeric sheet, other data and supplementary data (no previous December's days, no 406
// withholdings; the previous December's amounts also in calculation mode 1); the payslip's year
// takes the sheet of the master's year (the previous December's figures not in mode 1). 0 loaded;
// 1 when a read fails (the figures then stay cleared if the clearing had come).
int fnCaricaProgressiviAnno(CalcoloBustaContext* ctx, int anno);

// The figures the last load left in the context.
ProgressiviConguaglio fnProgressiviAnnoCaricati(const CalcoloBustaContext* ctx);

}  // namespace kal::payslip
