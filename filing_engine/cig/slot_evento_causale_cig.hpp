#pragma once
// The CIG event a pay item of the payslip refers to: the payslip's R data tie up to four pay items
// to events of the company's CIG archive ("evcig" of the current company folder), slot 1 to 4.

namespace kal::filing {

// The slot (1 to 4) of the R data `datiR` whose pay-item code is `causale`; with `evento` the
// event of that slot (key: the payslip's year, month and INPS position, the slot's event number)
// is read into it (the evcig record length). -1 when no slot holds the code, when evcig cannot be
// opened or, with `evento`, when the event does not exist.
int fnSlotEventoCausaleCig(int causale, const char* busta, const char* datiR, char* evento);

}  // namespace kal::filing
