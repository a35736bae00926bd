#pragma once
// The part of the pay subject to an additional monthly pay, for the items valued on it (the
// advances of the 13th and 14th month, ANTTRE and ANTQUA): the pay elements and the header items
// the item's definition counts, each at its percentage column.

namespace kal::payslip {

struct CalcoloBustaContext;

// The pay elements into `elementi` and the header items into `testata` (7-byte decimals, both
// cleared first) for row n; with `soloMensilita` only the header items that count for the
// additional pays.
void sbImportiMensilitaAggiuntiveCausale(CalcoloBustaContext* ctx, char* elementi, char* testata,
                                         int n, int soloMensilita);
// The amount subject to the item per unit of row n into `importo`; `campoLog` -1 logs nothing.
// For an hourly-paid employee the additional pays' items accrued monthly are brought to the
// integrative hours of their pay. Answers 0.
int fnImportiAssoggettatiCausale(CalcoloBustaContext* ctx, int n, char* importo, int campoLog);

}  // namespace kal::payslip
