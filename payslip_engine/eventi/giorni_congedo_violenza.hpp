#pragma once
// The paid leave of women victims of gender violence is granted for a most number of working
// days. When a leave item (CDVVGG by the day, CDVVHH by the hour) is entered on a payslip, the
// days already paid (outside the year's payslips, on the earlier payslips of the year, on the other
// rows of this payslip) are counted and the user is warned when the ceiling is reached or would be
// passed. Nothing is changed.

#include "payslip_engine/contesto/contesto_busta.hpp"

namespace kal::payslip {

// Checks the days of the violence-victim leave of the payslip `busta` against the ceiling of the
// general table, leaving out the row `n` being entered; warns through the payslip's messages.
void sbVerificaGiorniCongedoViolenza(CalcoloBustaContext* ctx, const char* busta, int n);

// The per-payslip step of the walk over the year's earlier payslips: adds to `giorni` (a 7-byte
// decimal) the days of the payslip's stored leave items. Always 1, go on.
int fnCallbackGiorniCongedoViolenza(char* busta, void* giorni);

}  // namespace kal::payslip
