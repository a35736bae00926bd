#pragma once
// The family-allowance facts of an employee given by his code rather than by a payslip being
// computed: the supplementary master's allowance mark of a year, the entitlement by
// qualification, and the INPS amounts of a month communicated in his data C.

namespace kal::payslip {

// 1 when the employee's supplementary master of `anno` holds 'S' in its family-allowance mark;
// 0 otherwise, also when it cannot be read (no message).
int fnFlagAssegniAnagraficaSupplementare(int anno, int dipendente);

// 1 when the employee's master (its qualification and second qualification code set) has a
// qualification of tabqu kind "1" and the family situation "I": the qualification pays the
// allowance itself, without the amounts INPS communicates.
int fnQualificaSenzaImportiINPS(const char* anagrafica);

// The entitlement by qualification for the employee's master of `anno`: 0 when the qualification
// grants nothing to his family situation, else the allowance year's mark of the supplementary
// master (months 7 to 12 that of `anno`, months 1 to 6 that of the year before). 0 when the
// master cannot be read.
int fnAssegniFamiliariDaQualificaDipendente(int mese, int anno, int dipendente);

// 1 with the month's monthly and daily INPS amounts (7-byte decimals, each output optional)
// when the data C of the allowance year carry both; otherwise both outputs zero and the answer of
// the qualification test.
int ANF_fnImportiINPSAssegniEx(int anno, int mese, int dipendente, char* mensile,
                               char* giornaliero);

// The same for the month's second pair of INPS amounts (the one the ANFCON items pay).
int fnImportiINPSAssegniAnfcon(int anno, int mese, int dipendente, char* mensile,
                               char* giornaliero);

}  // namespace kal::payslip
