#pragma once
// Deleting a company's reconciliation records of a month: the per-worker debit and credit items
// kept in "/usr/lav/%04d/tele_ril" (employees) and "/usr/lav/%04d/tsub_ril" (collaborators),
// for the whole month, one worker (by tax code) or one INPS position.

namespace kal::filing {

// Deletes the 'A' records of the year and month in tsub_ril (`collaboratori` non-zero) or
// tele_ril. With a tax code (16 characters; null for none) only the records of the worker's
// codes in the company (every payroll employee or collaborator with that tax code); with a
// position code (10 characters; null or blank for none) only the records of that position's
// number (for employees only when the company has no centralised position; a position that is
// not the company's deletes nothing). 1 when a record was deleted, 0 when none, -1 when the
// archive could not be opened or a deletion failed (the other worker codes of the tax code are
// still processed).
int fnSezioneUniEmens_CancellaFileRilSal(int azienda, int anno, int mese, const char* codiceFiscale,
                                         const char* posizione, int collaboratori);

// Deletes the reconciliation records of the year and month of employees and then of
// collaborators (tax code and position as above). -1 when either deletion failed, else 1 when a
// record was deleted, else 0.
int fnCancellaRiepiloghiRilSal(int azienda, int anno, int mese, const char* codiceFiscale,
                               const char* posizione);

}  // namespace kal::filing
