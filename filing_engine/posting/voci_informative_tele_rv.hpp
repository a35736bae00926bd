#pragma once
// The worker's coded information items of the month: a 4-character item code with a month and
// year of reference, an identifier and amounts, filed as "KC" records of the company's tele_rv
// (or "K" + kind letter of unicigrv for a wage-supplement worker record, whose type begins with
// 'U'). An item of the same identity is merged into its record; a new one takes the next
// progressive of the worker.
//
// Item record (512 bytes): key 0-37 (type, month 2, year 4, position 6, worker code 16, integers
// 32 and 34, progressive 36); base amount 38; ticket 45 (16); further amount 61; amount 147;
// month of reference 231; year of reference 270; personalisation code 272 (6); accumulated
// base 278; item code 454; identifier 458 (50).

namespace kal::filing {

constexpr int LUNGHEZZA_VOCE_INFORMATIVA = 512;

// Files the item for the worker of `chiaveLavoratore` in the company of the run parameters (111).
// 1 merged or added; 0 nothing written (the record cannot be cleared, the write fails or no
// progressive can be given); -1 when the archive cannot be opened (shown).
int fnAggiornaVoceTeleRV(const char* parametri, const char* voce, const char* chiaveLavoratore);

// Builds the item from its code, text (at most 50 characters), month and year of reference and
// amount (7-byte decimal) and files it. The result of the filing; 0 when the record cannot be
// cleared.
int fnScriviVoceTeleRV(const char* parametri, const char* chiaveLavoratore, const char* codice,
                       const char* testo, int mese, int anno, const char* importo);

}  // namespace kal::filing
