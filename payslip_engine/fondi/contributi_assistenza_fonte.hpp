#pragma once
// The assistance-fund contributions the year-end adjustment takes, source by source (a payslip,
// its other data, or the employee's records of the year), into the target record's assistance
// total and taxable total.

namespace kal::payslip {

struct CalcoloBustaContext;

// (context, record or none, source 0-13, year, call number, target record). An employee in no
// assistance fund has no contribution from any source: nothing is added, 0. The contributions of
// an employee in a fund are not worked out yet: the payslip stops naming the step, 1.
int sbContributiAssistenzaFonte(CalcoloBustaContext* ctx, const char* record, int fonte, int anno,
                                int chiamata, char* destinazione);

}  // namespace kal::payslip
