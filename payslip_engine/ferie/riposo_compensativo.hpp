#pragma once
// The compensatory rest that must be paid out with an additional contribution, and whether a
// minimum table carries an hourly amount.

namespace kal::payslip {

struct CalcoloBustaContext;

// Warns (an information message) about the compensatory-rest hours of the other data
// (`altriDati`) to be paid out: on the termination payslip, or in the month of the payout (the
// master's, else the contract's). Only for employees the master marks, on a base payslip or an
// additional one with option 'N'. 0.
int fnAvvisoRiposoCompensativo(CalcoloBustaContext* ctx, char* altriDati);

// -1 when the minimum table of the code ('4', code, 'M' of the contract table) exists and carries
// an hourly amount, else 0.
int fnTabellaMinimaleConImportoOrario(int codice);

}  // namespace kal::payslip
