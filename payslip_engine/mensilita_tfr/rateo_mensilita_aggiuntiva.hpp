#pragma once
// The monthly quota of an additional pay (13th to 16th) over a number of months: the pay's base of
// the month in the employee's pay unit, a twelfth of it for each month. The hourly quota of a
// wage-supplement item and the solidarity allowance's share of the additional pays start from it.

namespace kal::payslip {

struct CalcoloBustaContext;

// The quota of pay `tipo` (0 the 13th, 1 the 14th, 2 the 15th, 3 the 16th, which follows the rule
// of the 15th) for `mesi` months into `risultato` (7-byte decimal), when the company's and the
// employee's switches of that pay are both 'S': the month's base of the pay by the employee's pay
// unit (hourly amount times the month's hours, daily amount times its days, the monthly amount),
// times the months, over 12. 0 when the quota was written; otherwise `risultato` is left as it
// was and the answer is the pay's kind (2 for the 16th).
int fnRateoMensilitaAggiuntiva(CalcoloBustaContext* ctx, char* risultato, int mesi, int tipo,
                               const char* anagrafica, const char* ditta, char* altriDati);

}  // namespace kal::payslip
