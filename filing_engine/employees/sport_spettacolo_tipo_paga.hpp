#pragma once
// The conversion of an entertainment worker's amount by the employee's pay type, and the
// categories whose declaration carries the tele_p totals of entertainment pay.

namespace kal::filing {

// Converts the 7-byte `importo` in place by the employee's pay type (170): '1' hourly: amount /
// the hourly divisor (657) x `fattore`; '2' daily: amount / the daily divisor (650) x `giorni`;
// otherwise, for a part-time payslip, amount / 657 then x the employee's hours (305) for kind 'I'
// (312) or x `fattore` for kind 'R'; for other payslips by the character at 664: ' ' or 'N'
// amount / 650 x `giorni`, 'R' amount / 650 x `fattoreRetribuzione`, else unchanged. A zero
// divisor leaves the amount unchanged. The three factors are 7-byte decimals.
void sbConvertiImportoTipoPaga(const char* dipendente, const char* busta, const char* fattore,
                               const char* giorni, const char* fattoreRetribuzione, char* importo);

// 1 when the employee's integer at 563 is not zero and `categoria` is "PM" or "MF"; else 0.
int fnIsCategoriaPM_MF(const char* dipendente, const char* categoria);

}  // namespace kal::filing
