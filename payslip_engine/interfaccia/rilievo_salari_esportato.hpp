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

// The TFR of the year put again on the stored survey of payslip `busta` of company `ditta` and the
// R data rewritten. 0 done, also when the S data are missing (nothing adjusted, nothing
// rewritten); -1 the master, -2 the other data, the R data or the new-adjustment data cannot be
// read, -3 the R data cannot be rewritten: the failure text goes into `testo`
// (DIMENSIONE_TESTO_ERRORE_RILIEVO bytes, or null).
int fnAdeguaBustaPagaTFRAnnoRilSalariEsportato(char* busta, int ditta, char* testo);

// The building fund's element of the survey for a stored payslip of company `ditta` (payslip,
// other data, master, `modo` 1 the payslip's stored pay items, its building-fund data
// `busteCE`): the element into `risultato` and its fund-item part into `quotaFondi` (7-byte
// decimals, either may be null). The currency is the one the host shows.
void sbCalcolaContrCassaEdileRilSalariEsportato(char* busta, char* altriDati, char* anagrafica,
                                                int modo, char* quotaFondi, char* risultato,
                                                int ditta, char* busteCE);

}  // namespace kal::payslip
