#pragma once
// Payroll services of the companies' currency, of the blank record layouts, of the shared-table
// reads with their currency conversion and of the currency rounding.
//
// Lire and euro convert at the fixed rate of 1,936.27 lire to the euro.

namespace kal::labor::svc4 {

// The currency of a company's amounts in a year: 1 euro, 0 lire. Amounts are in euro from 2002,
// the year the lira ceased to be legal tender, and in lire before; the company's records hold no
// currency of their own. Writes the flag through `flag` (when given) and returns it. The flag is
// also kept as the currency of the company in work, which the table reads convert to; it holds
// until the next call (euro before the first).
int fnSettaGestioneEuro_LireW32(int ditta, int anno, int* flag);

// Fills the caller's buffer of `lunghezza` bytes with the empty form of the blank layout
// `numeroLayout` of the declaration records (texts blank, numbers and dates zero). A layout longer
// than the buffer is cut at the buffer's end; bytes of a longer buffer past the layout are zeroed.
// 0 done; 1 when the layout is unknown, the buffer is missing or its length is not positive
// (nothing is written). Never writes past `lunghezza`.
int fnLAVAzzeraBufferConLimiteW32(char* record, int lunghezza, int numeroLayout);

// The same for the blank layouts of a named descriptor. The declaration records' layouts are
// those of the descriptor "lavmente"; "pagbus02" has the payslip (0), its other data (24) and
// new-adjustment data (27), the CIG event (25) and the holiday ledger (35); "pagbus03" the work
// archives of a payslip: CIG link (1), family-allowance arrears (4), fund contributions (7),
// pay-item rows (9) and busres30 (10). A descriptor or layout not catalogued gives 1.
int fnLAVAzzeraBufferConLimiteExW32(const char* descrittore, char* record, int lunghezza,
                                    int numeroLayout);

// Reads one record of a shared table of the payroll area ("/usr/pag/base/causa", "tabqu",
// "tabco", "inps", ...) into `record`. `codiceLayout` is the table's record-kind character
// (callers pass the character or its number, which are the same value: 'A' is 65, a blank 32);
// it is the first byte of every record of the table. The rest of the key follows the table's
// catalogued key: with two number parts after the kind (the position table: company, number) the
// first takes `chiave2` and the second `chiave`; with one number part it takes `chiave` and
// `chiave2` is the read mode (0 or 1); a key with text parts after the kind (the contract table:
// contract code and level) is read from the caller's `record`, where the caller has written it.
//
// The shared tables keep their amounts in euro. With `conversione` 1 the amounts the table
// declares as amounts are given in the current currency: when the company in work keeps lire
// (`fnSettaGestioneEuro_LireW32` last gave 0) they are multiplied by 1,936.27 and rounded to the
// lira; in euro they stay as stored. With 0 the record is given as stored. Result: 1 read; 0 no
// such record; -1 when the table is not catalogued, its key is not of a supported form, an
// argument is missing or the archive cannot be opened (the record manager's error is then in
// `isam::get_iserrno()`, 2 for a missing table).
int LeggiArchivioLire_Euro(int chiave, int chiave2, int codiceLayout, const char* percorso,
                           char* record, int conversione);

// Rounds the 7-byte decimal `importo` in place to the currency of `flagEuro` (1 euro, 0 lire),
// half away from zero:
//   mode 0 amounts: euro to the cent, lire to the unit;
//   mode 1 contribution bases and item amounts of the declaration: to the whole euro (to the
//          unit in lire);
//   mode 12 the contribution bases of pay items: as mode 0;
//   modes 2, 3 and 4, the company's roundings of the net pay: to the nearest euro, up to the
//          euro, up to the half euro (a thousand lire, a thousand lire up, five hundred lire up).
// 0 done; -1 for another mode or a missing amount (the amount is left unchanged).
int fnArrotondLire_EuroW32(char* importo, int modo, int flagEuro);

// Truncates the 7-byte decimal `importo` in place to `decimali` decimals (0 to 5), towards zero.
// Another number of decimals leaves the amount unchanged.
void sbNewTroncaDecimaliW32(char* importo, int decimali);

}  // namespace kal::labor::svc4
