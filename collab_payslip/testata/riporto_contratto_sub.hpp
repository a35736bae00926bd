#pragma once
// The contract data a ceased collaborator's main payslip takes from the collaboration that covers
// its month: the INAIL code and the INPS position number.

namespace kal::collab {

// Copies into the payslip the INAIL code and the position number of the first open contract of
// the year ("contratt" of the company folder) whose period covers the payslip's month, or of the
// last open one when none covers it: 1 when an open contract was found, 0 none or the archive
// does not open (told).
int fnRiportaDatiContrattoSub(char* busta);

}  // namespace kal::collab
