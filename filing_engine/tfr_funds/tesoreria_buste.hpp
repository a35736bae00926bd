#pragma once
// The treasury-fund amounts of the month written back into the payroll: the further data of the
// employee's base payslips of the declaration month carry the amount paid to the INPS treasury
// fund, the quotas of the later months, a further fund amount and the fund arrears, and the
// employee's numeric card (the yearly severance-pay ledger) is kept in step with them.

namespace kal::filing {

// Options of the write-back.
constexpr int TESORERIA_AZZERA = 1;                // take back the amounts of an earlier run
constexpr int TESORERIA_SCRIVI = 2;                // write the given amounts
constexpr int TESORERIA_VERIFICA_SCHEDA = 0x400;   // tell the user when the card is in use
constexpr int TESORERIA_PRIMA_DEL_CALCOLO = 1025;  // before a worker's fund items

// `parametri` is the run's parameter record, `dipendente` the employee master record; the four
// amounts are 7-byte decimals or null. With TESORERIA_AZZERA the amounts of an earlier run are
// cleared from every base payslip of the month and taken back from the card; with
// TESORERIA_SCRIVI the given amounts are added to the last base payslip of the month and to the
// card. While the numeric card or the payslip is held by another user nothing is rewritten, so
// that payslips and card never part. 0 done; -1 when the payslip archive cannot be opened, a
// payslip or the card is in use, or the further data cannot be read or written.
int sbAggiornaFondoTesoreriaBuste(const char* parametri, const char* dipendente,
                                  const char* versato, const char* successivi,
                                  const char* ulteriore, const char* arretrati, int opzioni);

}  // namespace kal::filing
