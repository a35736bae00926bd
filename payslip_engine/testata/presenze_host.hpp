#pragma once
// The attendance program of the calling host kept in step with the payslip: the employee
// hand-over file DIPE.TMP is written for the payslip's employee and the host is asked to refresh
// or recompute the employee's attendance.
//
// Routines of interfaccia/presenze_host that stages below the payslip's operations apply too, so
// they sit here, in the payslip's header's folder, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// Writes DIPE.TMP and asks the host (action 21) to refresh the attendance: -99, the host has the
// employee. -1 and nothing asked when the file cannot be created (its message was shown).
int fnScriviDipeTmpChiamaHost(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
