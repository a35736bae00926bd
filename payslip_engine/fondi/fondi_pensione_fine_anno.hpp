#pragma once
// The pension-fund figures that the year-end tax adjustment settles: the months of the year in the
// fund, whether a fund has a yearly ceiling, the year's contributions of a fund with a ceiling
// worked again on the months in the fund, and the assistance amount of an APAST item.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The months of the payslip's year in the fund: from the fund start date (or the hiring date,
// when the start is not set) when it lies in the payslip's year, else from 1 January; to `fine`
// (the payslip's end date) when set, else 31 December. A start month with fewer than 15 days from
// the start and an end day below the 15th do not count; start and end in different years give 12.
int fnMesiFondoAnno(int32_t assunzione, int32_t inizioFondo, int32_t fine, const char* busta);

// 1 when the employee's fund of the adjustment year has a yearly ceiling for `tipo` (1 the first
// contribution set, 2 the second), else 0 (also when the master or the fund cannot be read).
int fnFondoConMassimaleAnnuo(CalcoloBustaContext* ctx, const char* anagrafica, int tipo);

// The year's contributions of a fund with a yearly ceiling worked again over `mesi` months: the
// year's base (numeric card, this payslip and the year's payslips not yet on the card) at the
// fund's percentages, up to the ceiling prorated to the months and above it at the additional
// percentages up to the prorated limit; this payslip's company and worker shares become what the
// year owes less what the card and the earlier payslips already hold. A first fund paid in fixed
// amounts (mode 'F') takes the year's totals instead. Nothing changes when a record is missing.
void sbRicalcoloFondoFineAnno(CalcoloBustaContext* ctx, int mesi, int tipo, const char* anagrafica);

// The amount of the stored payslip's APAST item into `importo` (7-byte decimal); 0 when read,
// else the failure of the item record's read (the amount is then 0).
int fnImportoCausaleAPAST(const char* busta, char* importo);

}  // namespace kal::payslip
