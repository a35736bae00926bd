#pragma once
// The fringe benefits paid in December 2023 under pay item 10527, given back to the months of
// 2023 whose payslips carried them as pay variations "FRIBEN" and "FRBDIM".

namespace kal::filing {

// In the run of December 2023 only: the amount of item 10527 of the month's pay-item record
// `voci` (made positive) is spread from November back to January over the months whose base and
// additional payslips carried benefits, each month taking at most its benefits, rounded to the
// currency: up to the month's cap as "FRBDIM" (second rate), the rest, or all without a cap, as
// "FRIBEN" (first rate), each with its contribution, written as pay variations of that month for
// the worker of `mtele` (his mtele "DC" record). `teleR` is the worker's tele_r record of the
// month (not read); `dipendente` the employee master. What the months cannot take stays
// undistributed.
void sbRipartisciCausale10527(const char* parametri, const char* mtele, const char* teleR,
                              const char* dipendente, const char* voci);

}  // namespace kal::filing
