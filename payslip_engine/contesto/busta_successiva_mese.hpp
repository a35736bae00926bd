#pragma once
// The walk over the records of the payslip's month in the payslip archive: the sickness and
// maternity statements (kinds 'M' and 'N') or the injury statements (kind 'I') filed next to the
// payslip, one after the other by number.

namespace kal::payslip {

struct CalcoloBustaContext;

// The caller puts type 'B', year, employee, month and kind into `record` and starts with
// `*numero` -1. Reads the first record at or after the next number: 1 when it is a statement of
// the payslip's employee, year and month (kind 'M' or 'N', or 'I' with `soloInfortuni`), with its
// number in `*numero`; 0 at the end of them, with `*numero` one past the given number (-1 when the
// record read is no payslip-archive record). With `soloInfortuni` the records of other employees
// of the same month are read past.
int fnLeggiBustaSuccessivaMese(CalcoloBustaContext* ctx, int handle, char* record, int* numero,
                               int soloInfortuni);

}  // namespace kal::payslip
