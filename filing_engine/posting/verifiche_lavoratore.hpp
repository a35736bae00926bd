#pragma once
// Tests on a worker's records and payslips that the builders of the month decide by: the
// worker-type code, a code with its default, part-time payslips, entertainment and sports workers,
// the payslip's position field and the flagged payslip of the month.

namespace kal::filing {

// The first filled of: new adjustment data 223, supplementary data 793, qualification record
// 1310 (each may be null); else a blank.
char fnCodiceTipoQualifica(const char* nuovoConguaglio, const char* datiSupplementari,
                           const char* recordQualifica);

// Copies the 2-character `codice` into `destinazione` when it is filled, else `predefinito`.
void sbCodiceOPredefinito(const char* predefinito, const char* codice, char* destinazione);

// 1 when the payslip is of a part-time relationship ('P' at 187); else 0.
int fnIsBustaPartTime(const char* dipendente, const char* busta);

// 1 when the employee is an entertainment or sports worker ('S' at 1856) and the 2-character
// worker category is one of SC, SR, SI, ST, SY, SX, SZ (without a category, null, the flag alone
// decides); else 0.
int fnIsCategoriaSpettacoloSport(const char* dipendente, const char* categoria);

// From July 2019: the option of the supplementary data ('S' at 1623) of the reference year, which
// runs from July to June (the year before for the months before July); the given data answer when
// they are of that year, else the employee's data of that year are read from the company's dipa.
// 0 before July 2019 or when they cannot be read.
int fnIsOpzioneDatiSupplementariLuglioGiugno(const char* parametri, const char* datiSupplementari,
                                             int mese, int anno);

// 1 when the employee's relationship ended before the declaration month: the termination date
// of the employee record (843), else, unless his last base payslip found up to the declaration
// year is the month's own base payslip of the same relationship still running, the termination
// date of the last payslip of his current relationship. 0 without a date, or for a date of the
// declaration month or later.
int fnIsDataCessazioneAnteriorePeriodo(const char* parametri, const char* dipendente);

// Offset of the payslip's INPS position number by kind: 162 (A, B), 10 (C, I, L), 850 (M, N);
// -1 for any other kind.
int fnOffsetPosizioneINPS(char genere);

// 1 when one of the employee's base or additional payslips of the year and month in the
// company's payroll folder has '1' at 218; else 0.
int fnEsisteBustaDipendenteAnno(int anno, int mese, const char* dipendente, int azienda);

}  // namespace kal::filing
