#pragma once
// The indemnity percentage of a leave item the employer pays on behalf of INPS: the employee's
// INPS indemnity table gives it (chosen by the user when the employee has none yet), with the
// 80 % parental leave and the paternity leave at their own percentages.

#include "payslip_engine/contesto/contesto_busta.hpp"

namespace kal::payslip {

// Sets `percentuale` (7-byte decimal) of a leave row of personalisation `personalizzazione`
// (event code `evento` of four characters, item `causale`); `giorni` is the row's day quantity.
// An employee without a table is given the one the user chooses, stored in his master. 0 done;
// -1 when there is no usable indemnity table, or the leave is one whose days come again from the
// attendance resumption, which this engine does not recount (told): the row is then not loaded,
// and its figures are left as they were.
int fnImpostaPercentualeIndennitaCongedo(CalcoloBustaContext* ctx, char* anagrafica, char* giorni,
                                         char* percentuale, const char* personalizzazione,
                                         const char* evento, int causale);

}  // namespace kal::payslip
