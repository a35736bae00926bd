#pragma once
// The master data a payslip carries in its other data: the INPS position progressive of each
// body of the sector, the managers' fund references and the employee's choice of tax on his
// productivity pay.

namespace kal::payslip {

struct CalcoloBustaContext;

// Copies the ten body position progressives and the eight managers' fund references of the
// context's employee master into the other-data record.
void sbCopiaCampiAnagraficaAltriDati(CalcoloBustaContext* ctx, char* altriDati);

// The employee's choice of ordinary income tax on his productivity pay (master), taken by the
// payslip's other data when they hold none yet: a choice already on the payslip stays.
void sbSceltaTassazioneProduttivita(char* altriDati, const char* anagrafica);

}  // namespace kal::payslip
