#pragma once
// One IVS reduction of a payslip posted as information items of the worker: once for its month
// of reference, or spread over the months it pays for, each month with its share of the base and
// the amount the month's rate gives on it, so that the parts add up to the totals.

namespace kal::filing {

// Posts the reduction for the worker of the declaration record `denuncia` with the item request
// `voce` (512 bytes; its code at 454 is the caller's, the other fields are filled here).
// Not spread: one item of month `mese` with `imponibile` and `importo` (7-byte decimals).
// Spread: from January (or the hiring month of the payslip, date at 1540, when it lies in the
// declaration year; the next month when fewer than 15 days of it remain) over `mesi` months, or,
// with `mesi` -1, up to the declaration month or the month of the employee's termination (the
// month before when fewer than 15 days of it were worked). `aliquota` (7-byte decimal, may be
// null) is the rate of the reduction. The result of the last posting (1 posted, below 1 the
// posting failed and the spreading stopped); 0 when nothing was posted.
int fnPostaRiduzioneIVSRipartita(const char* parametri, const char* dipendente, const char* busta,
                                 const char* denuncia, char* voce, int ripartita,
                                 const char* imponibile, const char* importo, const char* aliquota,
                                 int mese, int anno, int mesi, int causale);

}  // namespace kal::filing
