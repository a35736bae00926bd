#pragma once
// The worker's 'L' sections of 2011: in the run of November 2011 each month from January to
// October of 2011 with liable pay items gets a tele_s 'L' record with the amounts of the items of
// kind 'A' and of kind 'T'.

namespace kal::filing {

// Adds to `sommaA` and `sommaT` (7-byte decimals) the amounts (rounded to the cent) of the pay
// items of the item record `causali` (up to 40) whose definition has a liability character other
// than '0' at 93: kind 'A' (577 of the definition) to `sommaA`, kind 'T' to `sommaT`.
void sbSommaCausaliAssoggettateAT(const char* causali, char* sommaA, char* sommaT);

// Writes the worker's tele_s 'L' record of `mese` (145) with the two amounts (147, 154) under the
// key of the worker record `recordChiave` and the next free progressive. 0 written; 1 on failure
// ("Errore <%d> in apertura archivio: %s").
int fnScriviRecordTeleS_L(const char* parametri, const char* recordChiave, int mese,
                          const char* importoA, const char* importoT);

// Only in the run of November 2011: an 'L' record for every month 1 to 10 of 2011 whose base and
// additional payslips of the employee `dipendente` have liable items. 1 when one was written, 0
// none (or another run), -1 when the payslips cannot be read ("Errore <%d> in apertura archivio:
// buste") or a write fails.
int fnSezioniL2011(const char* parametri, const char* recordChiave, const char* dipendente);

}  // namespace kal::filing
