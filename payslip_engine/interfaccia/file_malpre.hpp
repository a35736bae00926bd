#pragma once
// The hand-over of a sickness, injury or occupational-disease event of the attendance sheet to
// the suite's statement programs: the fixed-width file "malpre.tmp" in the folder of the "HOME"
// setting (the employee and month, then the event with its dates, the payslip's period and the
// month of the summary it comes from), the employee hand-over file, the payslip registered so
// that the statement can be linked to it, and the host command that starts the program.
//
// Routines of eventi/file_malpre that apply the rules of the payslip's operations, so they sit in
// its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// Hands event `evento` (an "eventi" record), entry `indice` of the periodic events of the monthly
// summary `riepilogo`, to the sickness program (classes MAL, MAO, MAF, MAS, EMO, RIE, RIS, RIC) or
// the injury program (INF, MAP, RIN). `indicatore` 1 or 2 marks an event of an earlier period, 0
// none. 1 when nothing was handed over (payslip superseded, already on the numeric sheet, an
// additional payslip, an event outside the payslip's period, or a file that cannot be created);
// 0 in an operation mode other than 0 outside the batch; otherwise the answer of the host command.
int fnScriviFileMalpreTmp(CalcoloBustaContext* ctx, const char* riepilogo, const char* evento,
                          int indice, char* altriDati, char* datiSBuste, char* datiBusteCE,
                          int indicatore);

}  // namespace kal::payslip
