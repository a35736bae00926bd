#pragma once
// The agricultural positions table of the payroll area, "/usr/pag/base/posagr", as the
// contribution reductions of the wage-cost survey read it.

namespace kal::payslip {

// The position `posizione` of company `ditta` into `record` (the table's record length): 1 found;
// 0 not found or not readable, with the reason formatted into the engine's message buffer (not
// shown: the caller may show it); -1 when the table does not open (told).
int fnLeggiPosizioneAgricola(int ditta, int posizione, char* record);

}  // namespace kal::payslip
