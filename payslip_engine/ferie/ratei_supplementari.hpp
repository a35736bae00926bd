#pragma once
// The supplementary holidays, leave and other absences that a collective agreement grants after
// a number of years of service: up to five seniority steps per kind in the contract record, each
// with its years of service and extra yearly amount. When the payslip's accruals are set up, a
// step reached in this payslip raises the kind's annual accrual and sets its monthly
// supplementary accrual; the user is asked once and the answer is kept in the payslip.

namespace kal::payslip {

// The kinds of accrual of the seniority steps.
inline constexpr int RATEO_FERIE = 1;
inline constexpr int RATEO_PERMESSI = 2;
inline constexpr int RATEO_ALTRI = 3;

// Applies the contract's seniority steps of the three kinds to the payslip and its other data
// ('D'). 1 when new values were applied (or the payslip's answer keeps them applied); otherwise
// the answer of the contract read (1 found, 0 not found); 0 as well when the numeric card or the
// contract table cannot be read. A refusal restores every field it had changed.
int fnAggiornaRateiSupplementari(const char* ditta, const char* anagrafica, char* busta,
                                 char* altriDati);

// The step of one kind (RATEO_FERIE, RATEO_PERMESSI, RATEO_ALTRI): 1 when a step not yet applied
// is reached in this payslip.
int fnRateoSupplementare(const char* ditta, char* busta, char* altriDati, const char* anagrafica,
                         const char* contratto, int tipo, const char* numerica);

// Completed years of service at a month of a year from the hiring date (day number); 0 for year 0.
int fnAnniServizio(int mese, int anno, int assunzione);

// The step's amount in the employee's unit of the kind: hours to days by the contract's daily
// hours and back (leave is always in hours). Amounts are 7-byte decimals.
void sbConvertiUnitaRateo(const char* contratto, const char* anagrafica, const char* importo,
                          char* risultato, int tipo);

// 1 when the employee is paid a fixed share of the hours (pay code "O2"/"I2" or the part-time
// flag, with part-time monthly hours), 0 when not, -1 when his qualification is not in the table.
int fnIsImportoFissoQualifica(const char* anagrafica);

// The step's amount proportioned to a fixed-share part-timer (percentage, or his monthly hours
// over the contract's), unchanged for a vertical part-timer whose kind is kept in days.
void sbProporzionaRateoPartTime(const char* numerica, const char* anagrafica, const char* importo,
                                char* risultato, int tipo);

// The day on which the steps were last applied: the anniversary in the year of the first earlier
// base payslip of the year whose other data hold a supplementary accrual, else the numeric card's
// date. The walk's answer (-1 when the payslips cannot be read).
int fnDataUltimoRateoSupplementare(const char* busta, const char* anagrafica, int* data);

}  // namespace kal::payslip
