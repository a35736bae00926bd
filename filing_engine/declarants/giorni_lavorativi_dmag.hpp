#pragma once
// Working days of the agricultural declaration: the "L" days of a worker's calendar that fall in
// one month of a period, the re-proportioning of an amount from a whole period's working days to
// a share of them, and whether the worker is still paid from a month on.

#include <cstdint>

namespace kal::filing {

// The "L" days of the calendar month (`anno`, `mese`) of the employee `dipendente` under the
// timetable `codiceOrario` (payroll company record `azienda`) that lie within the period `dal` to
// `al` (stored day numbers): from `dal`'s day when the month is `dal`'s, else the 1st, to `al`'s
// day when the month is `al`'s, else the month's last day. 0 for a month outside the period or
// without a calendar record.
int fnGiorniLavorativiMese(int anno, int32_t dal, int32_t al, int mese, int codiceOrario,
                           int dipendente, const char* azienda);

// Re-proportions the 7-byte amount `importo` from the working days of the whole period `dal` to
// `al` (every month of it, by the employee master's timetable) to `giorni` days. A period without
// any working day leaves the amount as it is.
void sbProporzionaGiorniLavorativi(const char* dipendente, char* importo, int32_t dal, int32_t al,
                                   int giorni, const char* azienda);

// 1 when "/usr/pag/<azienda>/buste" holds a payslip of kind 'A' or 'B' of the employee in month
// `mese` of `anno` or a later month of that year; 0 otherwise; -1 when the archive cannot be
// opened (shown).
int fnEsisteBustaDalMese(int azienda, int anno, int mese, int dipendente);

}  // namespace kal::filing
