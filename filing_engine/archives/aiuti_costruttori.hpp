#pragma once
// Small writers that the builders of the employee's month call: the worker's 'Q' section record
// of an earlier period, the lowering of the count of the worker's first 'O' section record and
// the move of the "L810" recovery items from a fixed-term record to the open-ended record of the
// same worker.

namespace kal::filing {

// `lavoratore` is a record beginning with the worker's key: kind letter at 1, month, year,
// position, worker code and the integers at 32 and 34, which the section records repeat.

// Writes a new tele_s 'Q' record for the worker with the period `mese`/`anno` and the 7-byte
// `importo`: 0 written, 1 failure (shown).
int fnScriviTeleSQ(const char* parametri, const char* lavoratore, int mese, int anno,
                   const char* importo);

// The worker's first tele_s 'O' record of a regular pay type ("RN", "P1"-"P8"), under the key of
// his pay-data record `lavoratore` (sbChiaveRigaTeleS), takes the integer at 89 of the worker's
// tele_r record `teleR` at 224 when its own is greater.
void sbAggiornaTeleSO(int azienda, const char* teleR, const char* lavoratore);

// Moves the run month's "L810" items of tele_rv from the worker's fixed-term record
// (progressive 1) to the open-ended record (progressive 2) of the same month and position:
// 0 done, 1 failure (shown).
int sbSpostaVociL810(const char* parametri);

}  // namespace kal::filing
