#pragma once
// The worker's coded items "KC" of tele_rv that hold hiring exemptions and incentives of a
// month: how much was already declared for the month itself and for other months, read back
// when the arrears of an earlier month are computed. Amounts are 7-byte decimals.

namespace kal::filing {

// Scans the "KC" items of the company's tele_rv for (anno, mese), of the INPS position
// `posizione` (10 characters) and the worker `lavoratore` (16 characters), either of them null
// for any. An item matches when its two integers (32, 34) equal `primo` and `secondo` (-1 for
// any) and its item code (454) equals `codice`, or, with a null code, is an incentive code with
// additional information. For each match its amount (147) is added to `totaleMese` when its month
// and year of reference (231, 270) are the given ones, else to `totaleAltriMesi`; its residual
// (53) is copied to `residuo` (the last match wins). Any output may be null.
// 1 when at least one item matched, 0 when none, -1 when tele_rv cannot be opened (shown).
int fnLeggiVociEsoneroTeleRV(int azienda, int anno, int mese, const char* posizione,
                             const char* lavoratore, int primo, int secondo, const char* codice,
                             char* totaleMese, char* totaleAltriMesi, char* residuo);

// Warns in the company's report that the arrears of the exemption `codice` (a text such as
// "GI36/GI48") were computed for the employee (payroll employee record: number 2, surname 6,
// first name 31) in a month (mese/anno) that also holds disabled-worker incentives, which must be
// given back by a contribution adjustment. One numbered message.
void sbAvvisoEsoneroArretratoDisabili(int azienda, const char* dipendente, int mese, int anno,
                                      const char* codice);

}  // namespace kal::filing
