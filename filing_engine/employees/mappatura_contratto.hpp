#pragma once
// The collective agreement of the worker's declaration record: the payroll's three-character
// contract code replaced, from a given month, by the code that the declaration tables name
// ("/usr/lav/base/codcontr"), or by the code a bilateral body uses ("/usr/lav/base/codconbs");
// and the test of a worker's detail entry of kind 'R' starting in the payslip's month.

namespace kal::filing {

// Maps the 3-character `codice` in place. The code's record of codcontr ("A", the code and a
// blank) counts from its month (1505) and year (1507), both set, when the declaration period is
// that month or later: its replacement (1509, first three characters) when set; otherwise, with
// `riferimento` (a 2-byte integer at 1 and a character at 3), the first bilateral row of the
// code's first two characters whose integer (11) and character (13) match it gives its code (7).
// 1 mapped, 0 not, -1 when either table cannot be opened (after
// "Errore %d in apertura archivio: /usr/lav/base/...").
int fnMappaCodiceContratto(const char* parametri, const char* riferimento, char* codice);

// 1 when `dati` (the payslip's new-adjustment data) holds a detail number (2-byte integer at 69)
// and the worker's detail entry of kind 'R' with that number (the employee master's year 1821
// and employee 2) has its date (7) in the payslip's year (1) and month (5); else 0, also when
// the entry is missing or the archive cannot be opened (shown).
int fnIsDettaglioTipoRNelMese(const char* parametri, const char* dipendente, const char* busta,
                              const char* dati);

}  // namespace kal::filing
