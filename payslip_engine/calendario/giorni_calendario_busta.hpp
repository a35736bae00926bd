#pragma once
// The days of a payslip's period as its day counts read them: the first and last day of the
// period in the payslip's month, the days the employee's other base payslips of the month have
// already paid, the days the month's sickness and injury statements cover, and the payslip's day
// count of a seasonal worker made from the work calendar (calendar days in proportion to the
// working days he was paid).

#include <functional>

namespace kal::payslip {

struct CalcoloBustaContext;

// The first day of the period: the hiring day (master 56) when it falls in the payslip's month,
// else 1.
int fnPrimoGiornoPeriodo(const char* anagrafica, const char* busta);
// The same from the date at master 2023 when it falls in the payslip's month, else the hiring day
// when that does, else 1.
int fnPrimoGiornoAltro(const char* anagrafica, const char* busta);
// The last day of the period: the termination day (payslip 1765) when it falls in the payslip's
// month, else the month's last day.
int fnUltimoGiornoPeriodo(const char* busta);
// The day counts (payslip 10) of the employee's other base payslips of the payslip's year and
// month; 0 when the payslip archive cannot be opened.
int fnGiorniAltreBustePagate(const char* busta);
// The days of the month's sickness statements linked to the payslip (its reference at 1910) and
// of the month's injury statements (archive infor), each statement's two day counts (211 and
// 444), plus one for every injury statement with hours at 285; -1 when an archive cannot be
// opened (told).
int fnGiorniCertificatiMese(CalcoloBustaContext* ctx, const char* busta);
// Visits, in key order, the injury statements of the payslip's employee, year and month (archive
// infor, kind 'I'); the archive's opening error when it cannot be opened (nothing is visited),
// else 0.
int fnVisitaProspettiInfortunioMese(const char* busta,
                                    const std::function<void(const char* prospetto)>& visita);
// The payslip's day count (payslip 10) of a worker paid by the calendar: the paid days (37) and
// the statements' days, plus the period's rest days and holidays in the proportion of those days
// to its working days ('L'), rounded up; at most the month's days the other base payslips left. 0
// done; the calendar reader's answer when the calendar cannot be read; -1 when a statement archive
// cannot be opened; the payslip is then left as it was.
int fnGiorniCalendarioBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
