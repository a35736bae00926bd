#pragma once
// Payslip look-ups and period helpers of the month's builders: a worker's payslip of earlier
// years or the one that ends the employment, whether a payslip belongs to another declaration
// record of the worker, a payslip's period, the look-back years of the CIG steps, the CIG events
// of a payslip, the release that computed it and the hourly and daily quotas of the R data.

#include <cstdint>

namespace kal::filing {

// The last base or additional payslip, with an INPS position of the run, of the newest year from
// `anno` back 98 years that has one (in the run's year up to the run's month). 1 found (2,048
// bytes copied into `busta`), 0 none, -1 when the payslip archive cannot be opened (shown).
int fnCercaBustaAnniPrecedenti(const char* parametri, int dipendente, int anno, char* busta);

// 1 when the payslip belongs to another declaration record of the worker than
// `recordDenuncia`: another qualification or contribution type, part-time code (127),
// fixed-term code (128) or, with a position record, position code (6). 0 otherwise, also when
// the employee or supplementary record cannot be read. The second argument is not read.
int fnIsBustaAltroRapportoDenuncia(const char* parametri, const void* nonUsato,
                                   const char* recordDenuncia, const char* busta,
                                   const char* nuovoConguaglio, const char* recordPosizione);

// The payslip's period. Each output is written when given: as the record manager's 4-byte
// dates (`inizio`, `fine`) and as day numbers (`giornoInizio`, `giornoFine`).
void sbDatePeriodoBusta(const char* parametri, const char* recordAzienda, const char* busta,
                        char* inizio, char* fine, int32_t* giornoInizio, int32_t* giornoFine);

// The company's period flag (569 of the payroll company record), read from "/usr/pag/base/ditte"
// when no record is given; ' ' when it cannot be read.
char fnFlagDatePeriodoAzienda(int azienda, const char* recordAzienda);

// The payslip of the run's year that ends the worker's current employment, among the payslips of
// every employee record of the worker's code that belong to the declaration record. 1 found
// (copied into `busta`), 0 none, -1 when an archive cannot be opened (shown).
int fnCercaBustaFineRapporto(const char* parametri, const char* recordAzienda,
                             const char* dipendente, const char* recordDenuncia, char* busta);

// The look-back of the CIG steps in years: 2 to 6.
int fnAnniFinestraCig(const char* parametri, const char* recordAzienda);

// The release that computed the payslip, as one number.
long fnReleaseBusta(const char* busta);

// 1 when the payslip has a CIG event of type 1 to 8 or 10; else 0.
int fnHaEventoCigBusta(const char* recordAzienda, const char* busta);

// The number of the payslip of the same year, employee, month and kind with the highest number
// below the payslip's (its record copied into `precedente`); -1 when there is none or the payslip
// archive cannot be opened (shown).
int fnUltimoNumeroBusta(const char* busta, char* precedente);

// 1 when any of the employee record's termination fields is filled.
int fnHaDatiCessazioneDip(const char* dipendente);

// The payslip's hourly (524) and daily (531) quotas from the R data, when they apply.
void sbQuotaOrariaRBuste(const char* recordAzienda, const char* dipendente, char* busta);

}  // namespace kal::filing
