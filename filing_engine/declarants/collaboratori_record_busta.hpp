#pragma once
// The worker records of the month of one collaborator payslip: the payslip's first and second
// contribution, each added to the collaborator's record of the same rate and relationship type
// or written as a record of its own, and from July 2023 the further record of the contracts with a
// second relationship type.

namespace kal::filing {

// Builds and writes to the open mtele `mteleHandle` the "CC" records of the collaborator
// `collaboratore` (his master record) for the payslip `busta`, numbered from `*sequenza`; at the
// end `*sequenza` is the progressive of the last record. 0 done; 1 when the payslip's contract
// cannot be read, the blank record cannot be built or a write fails.
int fnCompilaRecordCollaboratoreBusta(char* parametri, int mteleHandle, const char* collaboratore,
                                      const char* busta, int* sequenza);

}  // namespace kal::filing
