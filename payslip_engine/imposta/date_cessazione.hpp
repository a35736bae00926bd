#pragma once
// The checks of the date on which an employment ends (dismissal, or death of the employee) as it
// is entered on a payslip: against the hiring date and the payslip's period, against later
// payslips and against the sickness and injury statements of the month.
//
// Routines of testata/date_cessazione that apply the rules of the income tax, so they sit in its
// folder, above the rules they call.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// 0 the date is accepted, 1 refused (the messages have been shown). `uscita` is the caller's
// adjustment mark, blanked when the date is withdrawn; `dataPrecedente` the termination date the
// payslip had before (0 none); `altriDati` the payslip's other-data record.
int fnControllaDateCessazione(CalcoloBustaContext* ctx, char* uscita, int32_t dataPrecedente,
                              char* altriDati);

}  // namespace kal::payslip
