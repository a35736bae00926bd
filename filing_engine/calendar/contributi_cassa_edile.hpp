#pragma once
// The building workers' fund contributions of an amount: what the 15 payment items of the
// worker's fund table ("/usr/pag/base/tabcae", main record) charge on it, each item for its
// worker share (first part) and its company share (second part).

namespace kal::filing {

// Results of fnContributiCassaEdileImporto.
constexpr int CONTRIBUTI_CASSA_EDILE_CALCOLATI = 0;
// An item of the old calculation takes its base from the payslip amounts its selector chooses,
// which this computation does not value: that part was left out of the contributions.
constexpr int CONTRIBUTI_CASSA_EDILE_SENZA_SELEZIONE = 2;

// The contributions (into `contributi`, 7-byte decimal) of `importo` over the items of the
// fund table main record `tabella`, for the employee master `dipendente`, the payslip `busta`
// and the company record `ditta`:
//   - an item part on a percentage charges its rate (per cent) of the amount;
//   - an item part of the employee's category (or of every category) charges its rate per hour
//     of `ore` (unit 'H') or per day, `ore` over `divisore` (unit 'G'; nothing with a zero
//     divisor), doubled for part 'P';
// The rate of an item is its own, or its alternative one as the payslip's fund mode (byte 219)
// chooses ('3': the rate when the month's theoretical hours exceed the table's threshold).
// `parte` is 'P' or 'R'; with `modoSelettore` 1 the items of the old calculation whose selector
// asks for it take the payslip amounts their selector chooses instead of the amount (see
// CONTRIBUTI_CASSA_EDILE_SENZA_SELEZIONE). `ore` and `divisore` may be null (no hours). The
// payslip's building-fund data are read from the current company folder.
int fnContributiCassaEdileImporto(const char* ditta, const char* dipendente, const char* busta,
                                  const char* tabella, const char* importo, char* contributi,
                                  const char* ore, const char* divisore, char parte,
                                  int modoSelettore);

}  // namespace kal::filing
