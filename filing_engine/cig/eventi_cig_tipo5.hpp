#pragma once
// The authorised CIG events of type 5 behind a payslip: the events that the payslip's pay items
// carry (evcigbs), looked up among the company's authorised events of the month (evcig of the
// payroll folder, key year, month, INPS position 162 of the payslip and event number).

namespace kal::filing {

// The payslip's type-5 events: `trovato` becomes 1 at the first one that evcig holds for the
// payslip's year and month with 'S' at 10 and the 15 characters at 41 filled, and `segnato` 1
// when that event also has 'S' at 25 (neither is cleared). 1 found, 0 not found, and 0 after
// "Errore <%d> in apertura archivio: evcig" when evcig cannot be opened.
int fnEventoCigTipo5Busta(const char* parametri, const char* busta, int* trovato, int* segnato);

// The same over every base and additional payslip of the worker's month in buste. 1 found,
// 0 not found; -1 after "Errore <%d> in apertura archivio: buste" when buste cannot be read.
int fnEventoCigTipo5Mese(const char* parametri, const char* busta, int* trovato, int* segnato);

}  // namespace kal::filing
