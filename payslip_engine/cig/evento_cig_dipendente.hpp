#pragma once
// The employee's record of a wage-supplement (CIG) event of the company.

namespace kal::payslip {

// Reads from "/usr/pag/<company>/evcigdip" the record of employee `dipendente` in the event whose
// key (year, month, INPS position, event number: four 2-byte integers) opens the record `evento`
// of "evcig". 1 when found (the 1,024 bytes copied into `record` when given), 0 when not, -1 when
// the archive cannot be opened (told).
int fnLeggiEventoCigDip(int ditta, int dipendente, const char* evento, char* record);

// Rewrites the employee's record `record` (its key in front) in "/usr/pag/<company>/evcigdip".
// 1 when the rewrite fails (told); 0 when done, or when the archive cannot be opened.
int fnRiscriviEventoCigDip(int ditta, const char* record);

}  // namespace kal::payslip
