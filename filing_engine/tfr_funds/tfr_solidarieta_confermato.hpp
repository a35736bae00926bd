#pragma once
// Whether the recovery of a solidarity-contract worker's TFR quotas was already confirmed for the
// month of a payslip.

namespace kal::filing {

// 1 when the worker's mtele "DC" record of the payslip's year and month (at 1 and 5 of `busta`),
// with the position, worker and progressive of `mtele`, carries "S" at 212; else 0 (also when
// mtele cannot be opened, shown). The last argument is not read.
int fnTfrSolidarietaGiaConfermato(const char* busta, int azienda, const char* mtele,
                                  const void* nonUsato);

}  // namespace kal::filing
