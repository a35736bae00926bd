#pragma once
// Conversions and small routines shared by the payslip engine: the lire-euro conversion of an
// amount with its rounding difference, the previous year's tax totals added into a payslip, date
// tests tied to laws, a code test, the base payslips of an employee, the split of two amounts under
// two ceilings, the trimming of texts and the first-or-next read.

namespace kal::payslip {

// Converts `sorgente` into `destinazione` (both of `lunghezza` bytes: 7, 9 or 11) at the rate
// (`lunghezzaCambio` bytes): direction 'L' to lire (rounded to units, the rounding difference into
// `differenza` when given, a field of `lunghezza` bytes) or 'E' to euro (2 decimals); the rounding
// letter 'M' or 'F' (the same result). Letters in either case. -1 done; 0 after a message for an
// unexpected length or letter.
int fnConvertiImportoLireEuro(const char* sorgente, char* destinazione, int lunghezza,
                              const char* cambio, int lunghezzaCambio, char direzione,
                              char arrotondamento, char* differenza);

// The previous year's tax totals added (mode 1) or copied into the payslip or its new-adjustment
// data, in January and February of a termination payslip (see the table of fields).
void sbAggiungiTotaliFiscaliAnnoPrecedente(int modo, int meseElaborazione, char* busta,
                                           char* altriDatiBusta, char* datiNuovoConguaglio,
                                           char* datiSBuste);
// Adds (mode 1) or copies the source field into the destination: type 5 a 7-byte decimal, type 1 a
// 2-byte integer.
void sbCopiaOSommaCampo(int modo, char* destinazione, const char* sorgente, int tipo);

// 1 for "M7XX" and for "M7" followed by a two-digit number from 01 to 99.
int fnIsCodiceM7(const char* codice);
// 1 from March 2022 on.
int fnDaMarzo2022(int mese, int anno);
// 1 for October 2023.
int fnIsOttobre2023(int mese, int anno);
// 1 when byte 1622 of the record is 'S' and, when month and year are both positive, the period is
// March 2019 or later.
int fnFlagAttivoDaMarzo2019(const char* record, int mese, int anno);

// The number of the employee's base payslips from January of the year before to the payslip's
// month in the company's "buste", the last one copied into `recordOut` (2,048 bytes); 0 when the
// archive cannot be opened.
int fnCercaBustaBase(int azienda, const char* busta, char* recordOut);

// The split of two amounts under the ceilings at 220 and 286 of the limits record.
void sbRipartisciSuMassimali(const char* a, const char* b, const char* limiti, char* risultato,
                             int modo);

// Blanks removed in place: both sides, the left side, the right side. sbAllTrim answers 0 for an
// empty text.
int sbAllTrim(char* testo);
void sbTrimSinistra(char* testo);
char* fnTrimDestra(char* testo);

// Next record (with the flag) or the first not below the key: the read's result.
int fnLeggiPrimoOSuccessivo(int fd, char* record, int modo, int successivo);
// Payslip-reader callback: copies the first record (2,048 bytes) and stops (2).
int fnCopiaPrimoRecord(const char* record, char* destinazione);

}  // namespace kal::payslip
