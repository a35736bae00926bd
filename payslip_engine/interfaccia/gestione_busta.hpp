#pragma once
// The frame of a payslip operation on its fullest member: new payslip (mode 0), open payslip
// (mode 1) and the run over employees (modes 2 and 3).

namespace kal::payslip {

// `ambiente` is the address of the caller's pointer to its host structure (in web mode: of its
// pointer to the row grid itself); `hostRecord` the caller's 23,616-byte payslip record.
// 0 when the operation ran to its end; non-zero when it was refused, abandoned or could not be
// set up (1), or the mode routine's own non-zero answer.
int fnGestioneBusta(void** ambiente, char* hostRecord);

// Creates every missing temporary work archive of a payslip from its template; every operation
// asks at its start. While the folders that hold them show the stamps they had when an earlier
// call found them all in place, only the folders are looked at: a name created, removed or
// renamed in a folder changes its stamps.
void fnCreaArchiviTemporanei();

}  // namespace kal::payslip
