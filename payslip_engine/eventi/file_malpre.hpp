#pragma once
// The hand-over of a sickness, injury or occupational-disease event of the attendance sheet to
// the suite's statement programs: the fixed-width file "malpre.tmp" in the folder of the "HOME"
// setting (the employee and month, then the event with its dates, the payslip's period and the
// month of the summary it comes from), the employee hand-over file, the payslip registered so
// that the statement can be linked to it, and the host command that starts the program.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the event class (event byte 38) is a sickness or injury class that the statement
// programs take.
int fnIsClasseMalattiaInfortunio(const char* evento);

}  // namespace kal::payslip
