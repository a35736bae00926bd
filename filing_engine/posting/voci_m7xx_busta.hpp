#pragma once
// The additional contribution on renewed fixed-term contracts: one item under the placeholder
// code "M7XX" per payslip, carrying the worker's renewal count. The posting engine keeps it as a
// pending item "$nnn" of the count until the company's end converts it into M701 to M709.

namespace kal::filing {

// Posts the renewal item of one payslip (2,048 bytes; kind at 7). The item is filed under the
// employee code of the worker's master record of the year when that one differs. Base and
// additional payslips ("A", "B") take count, days or hours and amount from their companion
// records (other data 'D', new-adjustment data 'E'), others from the payslip itself; `conteggio`
// 0 takes the payslip's count. With `aliquota` (7-byte decimal rate, null for none) the amount is
// base x rate x count / 100, the rate first reduced by the qualification's percentage (not for
// the worker code "SP"), halved under the July 2013 grant and rounded to 4 decimals. Nothing
// without count or amount. Sets `*postata` to 1 when the item was posted (`postata` may be null).
// Result: 1 posted, 0 nothing, -1 when the posting failed.
int fnPostaVoceM7XXBusta(const char* parametri, const char* mtele, const char* dipendente,
                         const char* supplementare, const char* busta, int conteggio,
                         const char* aliquota, int* postata);

// The renewal items of the declaration month: `modo` > 0 posts for `busta` only; 0 walks the
// employee's payslips of the month of kinds "ACIL" (base payslips marked 'N' at 12 are passed
// over), < 0 those of kinds "ABCIL". 1 when an item was posted, 0 none, -1 when the payslips
// cannot be read.
int fnVociM7XXMese(const char* parametri, const char* mtele, const char* dipendente,
                   const char* supplementare, const char* busta, int modo);

}  // namespace kal::filing
