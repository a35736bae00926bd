#pragma once
// The attendance program of the calling host kept in step with the payslip: the employee
// hand-over file DIPE.TMP is written for the payslip's employee and the host is asked to refresh
// or recompute the employee's attendance.

namespace kal::payslip {

struct CalcoloBustaContext;

// Writes DIPE.TMP and carries out the attendance command that recomputes the employee's sheet
// (CIMGES; CCAGES in the batch calculation). -1 when the file cannot be created; otherwise the
// command's answer.
int fnScriviDipeTmpComando(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                           char* datiBusteCE);

}  // namespace kal::payslip
