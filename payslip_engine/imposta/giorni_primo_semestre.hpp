#pragma once
// The deduction days of the first half of the year: the measures that run from 1 July need the
// days of January to June for which the employee had the deductions, from the numeric sheet,
// corrected by the payslips not yet carried onto it, and from the previous employments.

namespace kal::payslip {

struct CalcoloBustaContext;

// The first-half days: the sheet's count, plus the correction of the company's payslips, plus
// (with `conPrecedenti`) the first-half days of the previous employments; a full year of
// deduction days (365) caps the count at 181. `opzione` goes to the reading of the previous
// employments (1: direct transfers included).
int fnGiorniDetrazionePrimoSemestre(CalcoloBustaContext* ctx, const char* numerica,
                                    const char* ditta, const char* busta, int giorniDetrazione,
                                    int conPrecedenti, int opzione);

// The correction of the first-half payslips not yet carried onto the sheet: each one whose
// deduction days are fewer than the days of its period adds the difference (a negative number).
int fnCorrezioneGiorniBustePrimoSemestre(const char* ditta, CalcoloBustaContext* ctx,
                                         const char* busta);
// Its visitor of the payslip walk.
int fnCorrezioneGiorniBusta(char* busta, void* dati);

// The highest first-half count among the employee's previous employments of the year (days
// before 1 July).
int fnGiorniPrimoSemestreRapportiPrecedenti(int ditta, const char* numerica,
                                            CalcoloBustaContext* ctx, int opzione);
// Its visitor of the previous employments.
int fnGiorniPrimoSemestreRapportoPrecedente(char* record, void* stato);
// When the previous employments give no days: the highest count among the previous employments
// of the person's other employee records in the company ("/usr/pag/%04d/dip" of `ditta`, same
// worker code, hired by the current record's hiring date), each read from its numeric sheet.
int fnGiorniPrimoSemestreAltriRapporti(int ditta, const char* numerica, int opzione);

// The deduction days of the base payslips of another company of the installation
// ("/usr/pag/%04d/buste" of `ditta`), for its employee, in the months from `daMese` to `aMese` of
// `anno` (0 when its archive cannot be read); its visitor adds each payslip's deduction days to
// the int total.
int fnGiorniBusteAltraAzienda(int ditta, int dipendente, int anno, int daMese, int aMese);
int fnSommaGiorniBusta(char* busta, void* dati);

// Always 1: the test that always holds, for the callers that take a test.
int fnSempreVero(const char* ditta, const char* busta);
// 1 when the payslip's month is January or February and is the company's deferred-adjustment
// month; the second form also asks that the payslip is not a termination payslip.
int fnPrimoMeseStessoMese(const char* ditta, const char* busta);
int fnPrimoMeseStessoMeseNonCessazione(const char* ditta, const char* busta);

}  // namespace kal::payslip
