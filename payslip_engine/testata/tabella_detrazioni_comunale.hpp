#pragma once
// The deduction table of the payslip's tax year ("/usr/base/detraz") read for the surcharges of
// the adjustment, with the check that the municipal surcharge table of the year the payslip's
// other data name is there.

namespace kal::payslip {

struct CalcoloBustaContext;

// Reads the record of the payslip's tax year (kind "I" with `tipoI`, else "D") into `tabella`:
// 1 when it is missing. Then, outside the deferred January/February adjustment and when the
// other data name a municipal table year, the rates record of the employee's municipality for
// that year must exist: 1 (with a message) when it does not or cannot be read; 0 otherwise.
int fnLeggiDetrazEControllaTabellaComunale(CalcoloBustaContext* ctx, char* tabella,
                                           const char* altriDati, int tipoI);

}  // namespace kal::payslip
