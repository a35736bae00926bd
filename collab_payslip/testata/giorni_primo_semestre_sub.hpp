#pragma once
// The deduction days of the first half of 2020. D.L. 3/2020 replaced the income-tax bonus with
// the integrative treatment and the further deduction from 1 July 2020, so that year's
// adjustment grants the bonus for the days up to 30 June and the two new measures for the days
// after: the days of the first half come from the master, the corrections of this company's
// payslips of those months, the earlier employments of the year (or of the same person's other
// relationships with the company) and the payslip's own period.

#include <cstdint>

namespace kal::collab {

// The first half's deduction days: the master's count (`anagrafica`), less the days the
// company's payslips of January to June not yet on the numeric sheet did not grant, plus, with
// `conRapportiPrecedenti`, the days before July of the earlier employments (the collaborator's
// `numerica` names them; `secondoConteggio` takes an employment's own count of those days when
// it holds one), plus the days of `busta`'s period up to 30 June. With a year of 365 days, at
// most 181. `ditta` is the company record.
int fnGiorniDetrazionePrimoSemestreSub(const char* numerica, const char* anagrafica,
                                       const char* ditta, const char* busta, int giorniAnno,
                                       int conRapportiPrecedenti, int secondoConteggio);
// The (negative) correction of the collaborator's base payslips of January to June of `busta`'s
// year not yet on the numeric sheet: for each, the days its deduction days fall short of its
// period. 0 when the payslips cannot be read.
int fnGiorniBustePrimoSemestreSub(int ditta, const char* busta);

// The days before 1 July 2020 of the collaborator's earlier employments (the largest one
// employment gives), or, when they give none, of those of the same person's other master records
// of the company (`fnGiorniAltriRapportiPrimoSemestre`).
int fnGiorniDipPrecPrimoSemestre(const char* ditta, const char* anagrafica, const char* numerica,
                                 int secondoConteggio);
// The largest first-half days the earlier employments of the same person's other master records
// of the year in the company give, for those started not after `anagrafica`'s.
int fnGiorniAltriRapportiPrimoSemestre(const char* ditta, const char* anagrafica,
                                       int secondoConteggio);
// The deduction days of the base payslips, in the months from `da` to `a`, of the same person's
// other master records of the year in the company.
int fnGiorniBusteAltroRapporto(int ditta, const char* anagrafica, int32_t da, int32_t a);

}  // namespace kal::collab
