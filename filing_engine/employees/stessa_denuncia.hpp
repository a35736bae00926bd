#pragma once
// Whether two payslips go into the same worker declaration of the month, and the payslip
// look-ups of the leave and CIG items.

namespace kal::filing {

// 1 when the two payslips (2,048 bytes each) of the company go into the same worker
// declaration: the same qualification (1747), the same part-time/full-time code and the same
// open-ended/fixed-term code; 0 otherwise, and 0 whenever the new-adjustment data of either
// payslip (the first may be given as `nuovoConguaglio1`) or the employee and supplementary
// records of either employee ("/usr/pag/<company>/dip" and "dipa", of the payslip's year) cannot
// be read.
int PAG_fnBustePagaStessaDenunciaUniemens(int azienda, const char* busta1,
                                          const char* nuovoConguaglio1, const char* busta2);

// The person's (`persona`, employee record of "dip") first additional or base payslip of the
// run's period, in key order, that carries an INPS position, passes the run's position filter and
// whose hiring date (1540) is not the person's own (56): 1 found (its 2,048 bytes copied into
// `busta` when given), 0 none, -1 when the current company folder's "buste" cannot be opened
// (said).
int fnCercaBustaBaseMese(const char* parametri, const char* persona, char* busta);

// 1 when the company's "/usr/pag/<company>/buste" holds a payslip of kind "N" of the year,
// employee and month of the payslip key `chiave` whose linked key (58, 10 characters) is the
// first 10 characters of `chiave`; the record is copied into `busta`. 0 when none, or when the
// archive cannot be opened (said).
int fnEsisteBustaTipoN(int azienda, const char* chiave, char* busta);

}  // namespace kal::filing
