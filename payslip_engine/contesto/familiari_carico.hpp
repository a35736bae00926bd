#pragma once
// The employee's dependent family members of one year, for the family deductions: read from
// detra (years up to 2014, one record per employee and year) or detrfam (from 2015, one record
// per family member) into one 4,096-byte buffer of a fixed layout (familiari_carico).

#include "platform/labor/familiari_carico.hpp"

namespace kal::payslip {

// Loads the dependants of `dipendente` for `anno` into `buffer` (4,096 bytes), cleared first. From
// 2015 the master copy given (when not null) receives the spouse flag, the
// child-in-the-spouse's-place flag and the relationship code of the first 13 members loaded ('F'
// children, 'A' others); the buffer keeps the codes of all (at most 25).
// With a payslip (or null) of March 2022 or later, a child counts only in the months in which he
// is 21 or older. Members with status 'N' are left out, status 'C' ones except in calculation
// kinds 2 and 3. 0 loaded; 1 when the archive cannot be opened, or a year up to 2014 has no
// readable detra record.
int fnLeggiFamiliariACarico(char* anagrafica, const char* busta, int dipendente, int anno,
                            char* buffer, int tipoCalcolo);

// 1 when one of the master's members with relationship `parentela` ('F' or 'A') is a dependant
// in month `mese` (0-11) of the master's family year; 0 when none is or the data cannot be read.
int fnFamiliareACaricoMese(char* anagrafica, const char* busta, int mese, char parentela,
                           int tipoCalcolo);

// The relationship code of a loaded member, and the age of 21, are the labour files' own.
using labor::fnCompiuti21Anni;
using labor::fnParentelaFamiliare;

// Whether a child born on `nascita` (day number; 0 unknown) counts as a dependant in `mese`
// (1-12) of `anno` under the rule in force from March 2022: 21 or older both in the payslip's
// month (the month itself when `busta` is null) and in that month, and not marked by his first
// flag ('S') without his second ('S'). *conta receives the answer and *compiuti21 whether he is
// 21 in both months (either pointer may be null). 1 counts, 0 does not.
int fnFiglioMaggiorenneMese(const char* busta, int anno, int mese, int nascita, char flag,
                            char flag2, int* conta, int* compiuti21);

}  // namespace kal::payslip
