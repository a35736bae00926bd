#pragma once
// The payroll cost survey of a stored payslip run for an outside caller: the payslip's companion
// records read from the archives, the survey adjusted into its R data and the R data rewritten;
// and the previous-year share of the holiday, ex-holiday and leave accruals.

namespace kal::payslip {

// The size of the caller's text buffer that a failure is written into.
inline constexpr int DIMENSIONE_TESTO_ERRORE_RILIEVO = 256;

// The survey of payslip `busta` of company `ditta` (`valore` is the caller's word, passed on),
// for a qualification whose table takes the contributions ('C') with a rate of the payslip ('P'
// in one of the further slots); any other qualification, or one whose table cannot be read, is
// left alone (0). 0 done, also when the S or building-fund data are missing (nothing adjusted,
// the R data rewritten as read); -1 the master, -2 the other data, -3 the new-adjustment data, -4
// the R data cannot be read, -5 the R data cannot be rewritten: the failure text goes into
// `testo` (DIMENSIONE_TESTO_ERRORE_RILIEVO bytes, or null).
int fnAdeguaBustaPagaRilSalariEsportato(char* busta, int ditta, int valore, char* testo);

// The previous-year share of the accruals of kind `tipo` ('f' holidays, 'a' ex-holidays, 'p'
// leave) of payslip `busta` of company `ditta` into its S data `sbuste`. The master's read error
// when the master cannot be read, else the answer of the computation.
int fnDiCuiRateiAnnoPrecedenteEsportato(char* busta, int ditta, char* sbuste, int tipo);

}  // namespace kal::payslip
