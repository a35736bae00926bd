#pragma once
// The master data a new payslip carries in its other data: the INPS position progressive of each
// body of the sector and the managers' fund references.

namespace kal::payslip {

struct CalcoloBustaContext;

// Copies the ten body position progressives and the eight managers' fund references of the
// context's employee master into the other-data record.
void sbCopiaCampiAnagraficaAltriDati(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
