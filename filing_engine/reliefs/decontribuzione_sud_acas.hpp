#pragma once
// The South decontribution declared as the contribution item "ACAS" of the worker, and the test
// whether a worker's month already holds an "ACAS" registration in tele_rv.

namespace kal::filing {

// Writes the code "ACAS" into a 4-character buffer.
void sbCodiceACAS(char* codice);

// Posts `importo` (7-byte decimal) under "ACAS" for the worker of `chiaveLavoratore` (mtele "DC"
// record), with the qualification of the payslip `busta` (its new-adjustment record
// `nuovoConguaglio` for kinds 'A' and 'B', may be null), the days and hours of the payslip, the
// worker's first posting of the code counted once. When the payslip's employee is under a Covid
// suspension in the month, the same amount is also posted under the Covid code of the payslip's
// INPS position. The parameters' employee and position integers are those of the payslip for
// the postings and are given back afterwards.
void sbPostaVoceACAS(char* parametri, const char* chiaveLavoratore, const char* busta,
                     const char* nuovoConguaglio, const char* importo);

// 1 when the company's tele_rv holds a "VC" item with the code "ACAS" (at 323) for the worker key
// of `chiaveLavoratore` (month, year, position, worker code and progressive); 0 when not; -1
// when tele_rv cannot be opened (shown).
int fnDecontribuzioneSud_EsisteRegistrazione(int azienda, const char* chiaveLavoratore);

}  // namespace kal::filing
