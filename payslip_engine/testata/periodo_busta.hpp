#pragma once
// The period a payslip pays: from the first day of its month, or the hiring day when later, to
// the last day of the month.

namespace kal::payslip {

struct CalcoloBustaContext;

// Sets the payslip's period: for the month's first payslip (number 0) the start and the end, each
// only when empty, the start never before the hiring day; for a further payslip of the month the
// period that follows the earlier payslip's (fnDataFinePeriodoEBustaPrecedente). 0 done; 1 when
// "buste" cannot be opened (with its message).
int sbImpostaPeriodoBusta(CalcoloBustaContext* ctx);

// The period of a payslip that may follow another of the month: the end, when empty, is the
// month's last day, cut back to the termination date when that is earlier; the start is the day
// after the end of the employee's previous payslip of the month in "buste" (the same kind,
// numbered one less), else the month's first day, never before the hiring day. 0 done; 1 when
// "buste" cannot be opened ("Errore <%d> in apertura archivio: buste").
int fnDataFinePeriodoEBustaPrecedente(CalcoloBustaContext* ctx);

// 1 when the employee's exemption (supplementary master) covers the payslip's period: an
// additional payslip is covered by the whole months of the exemption's dates.
int fnEsoneroCopreBusta(const char* supplementari, const char* busta);

}  // namespace kal::payslip
