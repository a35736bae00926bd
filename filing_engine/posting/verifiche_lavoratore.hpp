#pragma once
// Tests on a worker's records and payslips that the builders of the month decide by: the
// worker-type code, a code with its default, part-time payslips, entertainment and sports workers,
// the payslip's position field and the flagged payslip of the month; the fixed-term additional
// ASpI contribution, the category of a week record and whether a DM10 item is already posted.

#include <cstdint>

#include "filing_engine/posting/voce_dm10.hpp"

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

// 1 when the additional ASpI contribution for fixed-term work applies to the employee: the
// labour service's answer, unless it is 1 and the new-adjustment data of the employee's base and
// additional payslips of `anno` from `primoMese` to `ultimoMese`, of the relationship hired on
// `dataAssunzione`, carry a refund of the additional contribution (any non-zero total, negative
// too): then 0. Another answer of the service is given unchanged.
int fnIsContributoAddizionaleAspiTD(int azienda, int anno, int dipendente, int32_t dataAssunzione,
                                    int primoMese, int ultimoMese);

// The run-wide fixed-term ASpI flag: the person loop of the month stores the answer of
// fnIsContributoAddizionaleAspiTD for the employee in work; the relief rates read it back. A
// reader asking for another employee (or with nothing stored) gets the answer worked out afresh
// for January to `ultimoMese`, so a stale flag never leaks from one employee to the next.
void sbImpostaAspiTempoDeterminato(int azienda, int anno, int dipendente, int esito);
int fnAspiTempoDeterminatoDipendente(int azienda, int anno, int dipendente, int32_t dataAssunzione,
                                     int ultimoMese);

// Stores the 2-character category at the worker type of the week record ("CC" tele_r) when it is
// "PM", "M " (M and a blank), "M1" or "PB"; "0 " (zero and a blank) otherwise.
void sbImpostaCategoriaTeleR(char* settimana, const char* categoria);

// 1 when the DM10 item of `codice` (4 characters) of the posting record's worker, for `mese` and
// `anno` (0 keeps the posting record's own), is already in the archive of the code's section;
// 0 when the code has no definition, the section has no archive ("Errore <%d> in apertura
// archivio: %s") or its archive cannot be opened, or no record matches. The caller's posting
// record is left as it was.
int fnEsisteVoceDM10Postata(const VoceDM10* voce, int mese, int anno, const char* codice);

}  // namespace kal::filing
