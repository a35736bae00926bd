#pragma once
// The IVS reductions of one payslip of kind "A" or "B" declared for the worker: each reduction
// item of the pay-item record becomes information items under its declaration code, with the
// base and the month of reference read back from the payslip's calculation log, spread over the
// months it pays for where it pays for several; the relief items of workers with a contribution
// relief go with them.

namespace kal::filing {

// Posts the reductions of the payslip's items 10465-10470 and of the items 10474-10497 whose
// definition names a declaration code, for the worker of the declaration record `denuncia`.
// Clears the run's reduction accumulator (7-byte decimal at 505 of the parameters) first.
// `altriDati` is the payslip's other-data record (its decimal at 10 is the year's hours for the
// spreading of an "ANTTRE" item in hours or days). The result of the last posting (1 done, 0
// nothing posted); a posting below 1 ends the scan with its result; -1 when the arguments are
// missing or the item request cannot be prepared.
int fnPostaRiduzioneIVSBusta(char* parametri, const char* recordAzienda, const char* dipendente,
                             const char* busta, const char* causali, const char* altriDati,
                             const char* denuncia);

}  // namespace kal::filing
