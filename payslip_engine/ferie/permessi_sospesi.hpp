#pragma once
// The leave not taken that the company settles once a year: in the settlement month the base
// payslip carries the PERSOS item with the hours of leave to settle, from the holiday and leave
// ledger, and in 2017 and 2018 (2019 under the second contract option) the STPERM item with the
// same hours within the period of the employee's supplementary data.

namespace kal::payslip {

struct CalcoloBustaContext;

// `riga` -1: PERSOS with the ledger's quantity; 0 to 39: only STPERM, with that row's quantity;
// any other negative value: quantity 0 (the items go). Rows locked by the user are neither
// rewritten nor removed; the rows are compacted at the end.
void sbRegistraPermessiSospesiFeper(CalcoloBustaContext* ctx, char* busta, char* dipendente,
                                    char* supplementari, char* ditta, int riga);

}  // namespace kal::payslip
