#pragma once
// Payroll services of the payslip's calculation release.
//
// A payslip records the release of the payroll program that computed it as three integers
// (major, minor, revision: 1741, 1743, 1745 of the payslip). The declaration steps compare
// releases as one number, major x 1000 + minor x 10 + revision: release 14.15.0 is 14150, release
// 13.1.2 is 13012, so that a later release always gives a larger number as long as the minor
// stays below 100 and the revision below 10.

namespace kal::labor::svc5 {

// The payslip's two-character contribution type: it is kept in the payslip's new-adjustment data
// ('E' companion, characters 228-229). `modo` 2 reads the companion in the payroll folder of
// `ditta`; any other mode in the current company folder. 1 with the type in `tipo` (two
// characters, no terminator; blank when the payslip has none); -1 when the companion cannot be
// read, with `tipo` blank. The last two arguments are not used.
int fnLeggiTipoContribuzioneW32(const char* busta, int modo, char* tipo, int ditta, int, int);

// Whether the termination that the payslip (2,048-byte record) carries closes the employee's
// current employment: the payslip has a termination date and was computed for the current hiring
// (its hiring date is the master record's, or the master has none). 1 yes, 0 no.
int fnLicenziamentoRapportoCorrenteW32(const char* anagrafica, const char* busta);

// The accrual mode of the employee's holidays and leave: the master's own mode (1202) when set,
// else the contract's (`modoContratto`, contract record byte 1594): 'M' monthly, 'A' once a year
// (any other setting).
char fnGetMaturazioneFerieW32(const char* anagrafica, char modoContratto);

// The release as one number (see above); negative parts count as 0.
long fnRelease_ToLongW32(int principale, int secondaria, int revisione);

// The release that computed the payslip (2,048-byte payslip record), as one number; 0 when no
// payslip is given.
long PAG_fnReleaseBusta_ToLongW32(const char* busta);

// The current code of a body of a sector, as the sector table ("/usr/pag/base/tabae", record 'A')
// gives it in its twelve codes from 459 (TB_CODICE_ENTE_MAPPATO): the table keeps each body's code
// as it stands now, so the stored code is the current one. A numeric code entered short or with
// blanks ("1", " 1  ") is the same body as its four-digit form and is given as "0001"; a blank code
// stays blank, any other code is given as stored. The declaration engine compares the stored codes
// of the table, which are the four-digit codes, so both engines find the same body. `codice` and
// `rimappato` are four characters (no terminator; they may be the same buffer). 0 done, -1 when
// an argument is missing.
int fnRimappaCodiceEnteW32(const char* codice, char* rimappato);

// Settles the payslip's contribution type (`tipo`, two characters, taken from the qualification
// table) for the payslip's period, as the monthly declaration will declare it: "L1", which INPS
// no longer accepts from 2015, is cleared; a blank type of a payslip marked 'S' at 1797 becomes
// "55". Any other type stays as the qualification gives it (the declaration itself turns "94"
// into the worker kind '4' from June 2011, so the payslip keeps it). 1 when the type changed, 0
// when it stays, -1 when the type or the payslip is missing. The master and the supplementary data
// are not read by these rules.
int fnDeterminaTipoContribuzioneW32(const char* anagrafica, const char* supplementari, char* tipo,
                                    const char* busta);

// The elements of an INAIL rate record of the company (`inailp`, a record of
// "/usr/lav/<company>/inailp"): the record of "/usr/lav/<company>/inailvt" with the same year,
// position, control code, position code, tariff item, kind and number, into `elemento` (a
// 128-byte inailvt record: the share at 27, or at 41 when set; the reduction at 34, or at 48 when
// set). 0 found; 1 no such record or the archive cannot be read (`elemento` cleared).
int fnLeggiElemento_InailVT_AssociatoA_InailP_W32(int ditta, const char* inailp, char* elemento);

// Whether a day of the attendance sheet (a "pres" record) ends the employee's current employment:
// the day carries the end-of-employment mark and is not before the master's hiring date (an end
// entered before the current hiring belongs to an earlier employment). 1 yes, 0 no.
int fnLicenziamentoRapportoCorrentePresenzeW32(const char* anagrafica, const char* giorno);

// Makes sure the archive `nome` exists in the folder `cartella`: when its data file is missing,
// the archive's files are copied from the template folder `modelli` ("/usr/lav/base/idx"). An
// archive already there is left as it is, records and all. 0 when the archive is there; -1,
// told in an error box, when it is missing and cannot be made (no template, or the copy fails).
// The last argument is not used.
int fnInizializzaArchivioW32(const char* nome, const char* modelli, const char* cartella, int);

}  // namespace kal::labor::svc5
