#pragma once
// The holiday and leave items of a domestic worker counted in hours: valued in days, at the
// worker's daily share of the monthly hours times the hourly pay; with the attendance sheets the
// days come from the sheet (or, for the holidays within an injury, from the injury statements).

#include "payslip_engine/eventi/periodi_prospetti.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when row n is such an item of a domestic worker, else 0.
int fnCausaleOreNonGodute(const CalcoloBustaContext* ctx, int n);
// Values row n (one that `fnCausaleOreNonGodute` accepts).
void sbValorizzaCausaleOreNonGodute(CalcoloBustaContext* ctx, int n);
// The days of the paid period whose attendance sheet carries an event of row n's item (for the
// solidarity holidays a public holiday inside one of the injury periods does not count), into
// `giorni` (a 7-byte decimal); none when the sheet cannot be read.
void sbGiorniPresenzaCausale(CalcoloBustaContext* ctx, int n,
                             const PeriodoProspetto periodi[MASSIMO_PERIODI_CINQUE], char* giorni);

}  // namespace kal::payslip
