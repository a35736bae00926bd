#pragma once
// The company item record 'AC' of tele_da ("/usr/lav/<company>/tele_da"): the detail of one
// company item of a period and INPS position (kind "AC" at 0, month 2, year 4, position 6,
// progressive 16, item code 99), read by code and written back.

namespace kal::filing {

// Copies into `record` (2,048 bytes; null: only the test) the first 'AC' record of the period and
// position (10 characters) whose code is `codice` (4 characters). 1 found, 0 not found. When
// tele_da cannot be opened the failure is shown and the answer is 0 with `record` untouched: no
// caller takes an untouched buffer for a stored detail nor writes one back.
int fnCercaTeleDA_AC(int azienda, int anno, int mese, const char* posizione, const char* codice,
                     char* record);

// Adds the record to tele_da, or rewrites it when it is there. 0 written, 1 when the write failed
// (shown), -1 when tele_da cannot be opened (shown).
int fnScriviTeleDA_AC(int azienda, const char* record);

}  // namespace kal::filing
