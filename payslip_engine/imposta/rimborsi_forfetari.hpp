#pragma once
// The flat tax refunds of 2007: 150.00 to a taxpayer whose net tax of 2006 was zero (RIMFOD) and
// 150.00 for each dependant (the spouse RIMFOC, children and other dependants RIMFOA at their
// share), paid once on the main base payslip of December 2007, or of January 2008 when the
// December base payslip carries none of them, after the operator agrees.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 (go on) for every payslip; `trovato` (an int) is set to 1 when the payslip's items hold one
// of the three refunds, else to 0.
int fnVisitaBustaRimborsiForfetari(char* busta, void* trovato);

// The refund of the personalisation into `importo` (7-byte decimal): 150.00 for RIMFOD; for
// RIMFOC 150.00 when the spouse (or a child in the spouse's place) was a dependant in 2006; for
// RIMFOA 150.00 times each child's and other dependant's share of his last month. 0 for another
// personalisation, or when the 2006 data cannot be read. Answers 0.
int fnImportoRimborsoForfetario(CalcoloBustaContext* ctx, const char* personalizzazione,
                                char* importo);

// The refund row of the personalisation, locked, replacing the refund of an earlier calculation.
void sbInserisciRigaRimborsoForfetario(CalcoloBustaContext* ctx, const char* personalizzazione);

// The refunds of the payslip (see above); nothing on any other payslip, or when a read fails.
void sbRimborsiForfetariArt44(CalcoloBustaContext* ctx, const char* busta);

}  // namespace kal::payslip
