#pragma once
// The building workers' fund code of a payslip's other data.

namespace kal::payslip {

// Sets the other data's fund code (213) to the company's (company record 1014); then, when the
// payslip's fund table code `codice` is not 0 and the fund table ("/usr/pag/base/tabcae", kind
// "2") has a record of it that carries a code of its own (1847), to that code. A table that
// cannot be read is told and leaves the company's code.
void sbImpostaCodiceCassaEdile(char* altriDati, int codice, const char* ditta);

}  // namespace kal::payslip
