#pragma once
// After the absences of a payslip changed: the first formula-valued row valued again, then the
// holiday and leave accrual of the wage-supplement periods of the month.

namespace kal::payslip {

struct CalcoloBustaContext;

// `righe`: the rows to walk (at most 39, one less in mode 1); `modo` the caller's mode;
// `ricalcolo` the full recalculation's flag. 0 done; 1 when a routine the payslip needs is
// missing (told).
int sbAggiornaAssenzeERicalcola(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                char* datiBusteCE, int righe, int modo, int ricalcolo);

}  // namespace kal::payslip
