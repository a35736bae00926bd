#pragma once
// The parental leaves that the attendance module keeps as periodic events of the employee's
// timetable resumption: their non-worked days in the worker's daily calendar take the CONOR leave
// code, with its identifier and coverage, from a near day of the same leave.

namespace kal::filing {

// The daily code of a CONOR pay item by its reference code (4 characters at 57 of the item's
// definition): MV0 to MV3, MV9, MZ0 to MZ3, MZ5, MZ6. 1 with the code in `codice` (3
// characters); 0 for another reference.
int fnCodiceGiornalieroConor(const char* riferimento, char* codice);

// Completes the 'A' day records of kind `tipo` ('C' the pay data's own month, 'P' the month
// before) of the pay-data record `datiRetributivi` with the CONOR periodic events of the month.
// `tipoQualifica` is the worker's qualification kind ('O', 'C', 'A', 'L', 'D', 'I', ...), which
// with the employee's contract and the payslip's qualification decides which non-working days of
// the leave count. 0 done or nothing to do; 1 when a write fails or the day classes cannot be
// read; -1 when tele_cg cannot be opened ("Errore <%d> in apertura archivio [r]: %s", "[w]").
int fnEventiPeriodiciConor(const char* parametri, const char* azienda, const char* dipendente,
                           const char* busta, char tipoQualifica, const char* datiRetributivi,
                           char tipo);

}  // namespace kal::filing
