#pragma once
// A periodic event (a sickness or leave over several days, in the monthly attendance summary)
// entered, changed or deleted in a month after the attendance sheet of a later payslip month was
// prepared: the user is told what changed and, when asked and agreeing, the sheet of the payslip
// month is cleared and that month's summary deleted, so that the sheet is computed again.

namespace kal::payslip {

struct CalcoloBustaContext;

// `riepilogoPrima` is the summary record (512 bytes) as it stood before the change; the payslip
// month is the context payslip's. 0 nothing to do, only told, or the user declined (also when
// the sheet had no day to clear or the summary could not be deleted); 1 the sheet was cleared
// and the summary deleted; -1 a summary could not be read (told).
int fnConfrontaEventiPeriodiciPrecedenti(CalcoloBustaContext* ctx, const char* riepilogoPrima,
                                         int chiedi);

// The operation for a caller without a host record (summary before, ask switch, payslip, other
// data, RBuste record, company code, currency flag): a context of its own around copies of the
// records, nothing handed back. -1 when the context cannot be set up, else the comparison's
// answer.
int fnResetPresenzePerEventoPeriodicoPrecEsportato(const char* riepilogoPrima, int chiedi,
                                                   const char* busta, const char* altriDati,
                                                   const char* rbuste, int ditta, int valuta);

}  // namespace kal::payslip
