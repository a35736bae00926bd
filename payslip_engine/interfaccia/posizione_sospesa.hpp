#pragma once
// The payslip of a worker whose relationship is suspended (positions 2, 4 and 7): no pay, no
// contributions and no income tax of the month, but the solidarity-fund base, the month's leave
// days, the holiday accrual of a worker on leave and the tax adjustment; and, when the company
// pays the 13th or 14th in the month and the worker's master allows it, that additional pay with
// its contributions and tax.

namespace kal::payslip {

struct CalcoloBustaContext;

// The suspended worker's payslip computed up to its closing steps. With
// `conMensilitaAggiuntive` the 13th or 14th of the month is paid as the company and the master
// say; without it (the recalculation of an existing payslip) it is not. 0 done, 1 stopped (a
// step refused, its message shown): the payslip must not be recorded.
int sbCalcoloPosizioneSospesa(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                              char* datiBusteCE, bool conMensilitaAggiuntive);

}  // namespace kal::payslip
