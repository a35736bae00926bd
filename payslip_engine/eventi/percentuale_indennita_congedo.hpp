#pragma once
// The indemnity percentage of a leave item the employer pays on behalf of INPS: the employee's
// INPS indemnity table gives it (chosen by the user when the employee has none yet), with the
// 80 % parental leave and the paternity leave at their own percentages, and the parental leave
// without a wage-supplement event at half on its days counted again from the attendance.

#include "payslip_engine/contesto/contesto_busta.hpp"

namespace kal::payslip {

// Sets `percentuale` (7-byte decimal) of a leave row of personalisation `personalizzazione`
// (event code `evento` of four characters, item `causale`); `giorni` is the row's day quantity.
// An employee without a table is given the one the user chooses, stored in his master. A CONOR
// leave without a wage-supplement event takes 50.00 % and its days from the attendance summary
// into `giorni`. 0 done; -1 when there is no usable indemnity table: the row is then not loaded,
// and its figures are left as they were.
int fnImpostaPercentualeIndennitaCongedo(CalcoloBustaContext* ctx, char* anagrafica, char* giorni,
                                         char* percentuale, const char* personalizzazione,
                                         const char* evento, int causale);

}  // namespace kal::payslip
