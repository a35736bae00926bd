#pragma once
// The numbering of the CIG events of the current company: the last number given to an employee's
// events of a month, from which the host numbers a new event.

namespace kal::payslip {

// The highest event number that the current company's "evcig" holds for year `anno`, month `mese`
// and employee `dipendente`; 0 when there is none or the archive cannot be opened.
int fnUltimoNumeroEventoCig(int anno, int mese, int dipendente);

}  // namespace kal::payslip
