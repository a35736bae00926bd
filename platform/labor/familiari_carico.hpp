#pragma once
// The dependent family members of one year, for the family deductions of both payrolls: read
// from detra (years up to 2014, one record per worker and year) or detrfam (from 2015, one record
// per family member) of the current company's folder into one 4,096-byte buffer of a fixed
// layout (familiari_carico); and the birth-date and age rules the loading applies.

namespace kal::labor {

// How an archive failure is shown: the error box's code and text.
using ErroreFamiliari = void (*)(int codice, const char* testo);

// The birth date of the tax code (16 characters) into the 4-byte date field `data`: day at
// characters 10-11 (less 40 for a woman), month letter at 9, year at 7-8 in the century that does
// not put it after `annoRiferimento`. A month letter that names no month, or a day that is not a
// digit pair, leaves the date empty.
void sbDataNascitaDaCodiceFiscale(int annoRiferimento, const char* codiceFiscale, char* data);

// 1 when someone born on `nascita` (day number) is 21 or older in `mese` of `anno`.
int fnCompiuti21Anni(int anno, int mese, int nascita);

// Whether a child born on `nascita` (day number; 0 unknown) counts as a dependant in `mese`
// (1-12) of `anno` under the rule in force from March 2022: 21 or older both in the payslip's
// month (`annoBusta`/`meseBusta`) and in that month, and not marked by his first flag ('S')
// without his second ('S'). *conta receives the answer and *compiuti21 whether he is 21 in both
// months (either pointer may be null). 1 counts, 0 does not.
int fnFiglioMaggiorenne(int annoBusta, int meseBusta, int anno, int mese, int nascita, char flag,
                        char flag2, int* conta, int* compiuti21);

// The relationship code of member `membro` (0-24) of a loaded buffer: the master's for the first
// 13, the buffer's for the others.
char fnParentelaFamiliare(const char* anagrafica, const char* buffer, int membro);

// The dependants of a loaded buffer in `mese` (1-12): the spouse when the master copy marks him
// dependent for the year, the children (the child in the spouse's place first, when the master
// copy marks one) and the other members, over the 13 member slots of a master of a year before
// 2015, else 25.
struct FamiliariDelMese {
    int coniuge = 0;
    int figli = 0;
    int altri = 0;
};
FamiliariDelMese fnFamiliariDelMese(const char* anagrafica, const char* buffer, int mese);

// Loads the dependants of worker `codice` for `anno` into `buffer` (4,096 bytes), cleared first.
// From 2015 the master copy given (when not null) receives the spouse flag, the
// child-in-the-spouse's-place flag and the relationship code of the first 13 members loaded ('F'
// children, 'A' others); the buffer keeps the codes of all (at most 25). With a payslip of March
// 2022 or later (`annoBusta`/`meseBusta`, 0 for none), a child counts only in the months in which
// he is 21 or older. Members with status 'N' are left out, status 'C' ones unless
// `anchePerConguaglio`. 0 loaded; 1 when the archive cannot be opened, or a year up to 2014 has no
// readable detra record (each failure shown through `errore`).
int fnLeggiFamiliariACarico(char* anagrafica, int annoBusta, int meseBusta, int codice, int anno,
                            char* buffer, bool anchePerConguaglio, ErroreFamiliari errore);

}  // namespace kal::labor
