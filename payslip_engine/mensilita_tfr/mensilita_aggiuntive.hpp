#pragma once
// The additional monthly pays (13th to 16th) around the payslip: which additional payslips the
// employee already has in the month.

#include <functional>

namespace kal::isam {
class ArchivioAperto;
}

namespace kal::payslip {

struct CalcoloBustaContext;

// Rewrites the context's marks of the month's additional payslips ('T' 13th, 'Q' 14th, 'D' 15th,
// 'S' 16th, 'N' none of them; blank when absent) from the employee's payslips of kind 'A' in
// "buste". 0 always; the marks stay blank when the archive cannot be opened (message shown).
int fnTipiBusteAggiuntiveMese(CalcoloBustaContext* ctx);

// Hands `visita` each additional payslip ('A') of the payslip's employee, year and month in the
// open archive "buste", in key order; the walk ends when `visita` answers false.
void perOgniBustaAggiuntivaMese(isam::ArchivioAperto& buste, const char* busta,
                                const std::function<bool(const char*)>& visita);

// The position of a letter among the marks (0 to 4), -1 for any other letter.
int fnIndiceBustaAggiuntiva(char lettera);

// The additional pays of the payslip: the month's accrual, which of the 13th to 16th pays the
// payslip pays and their rows, the advance rows they absorb, the holiday rows of the contract and
// the 13th-month recovery row. `modo` 0 runs every step (holiday window), 1 the calculation
// sequence, the new payslip and the recalculation, 2 the payslip header (no additional-payslip
// branch). 0 done or nothing to do; 1 when the contract record is missing or the last valuation
// found nothing to pay on an additional payslip; MENSILITA_NON_DISPONIBILE when the payslip needs
// a step that is not available here (its message shown): the calculation must stop there and the
// payslip must not be registered.
inline constexpr int MENSILITA_NON_DISPONIBILE = 2;

// Removes the first advance row of pay 13 to 16 (ANTTRE, ANTQUA, ANTQUI, ANTSED) that has no
// period dates, and compacts the rows.
void sbRimuoviAnticipoMensilita(CalcoloBustaContext* ctx, int mensilita);

// The 13th-month recovery row RECTRE from the amount of the employee's numeric sheet.
void sbInserisciCausaleRECTRE(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
