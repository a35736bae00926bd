#pragma once
// The leave period of a payslip of a worker whose relationship is suspended (positions 2 and 4):
// the part of the pay period the worker spends on leave, proposed from his leave dates and from
// the month's timetable resumption, then shown to the host for correction.

namespace kal::payslip {

struct CalcoloBustaContext;

// Sets the payslip's leave period (kind at 1553, first and last day at 1554 and 1568): the
// overlap of the employee's leave (supplementary data) with the pay period; for a company whose
// attendance module records timetable resumptions, the month's resumption adds its leave note
// (payslip 2089) and, when the payslip has no leave dates yet, its own. The host (action 7) may
// change them; the kind, the dates and the note then go into the context and into the host's
// SBuste block. 1 when the host answered 0 or less (the caller stops), else 0.
int fnPeriodoAspettativaBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
