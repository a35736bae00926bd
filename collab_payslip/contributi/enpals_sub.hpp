#pragma once
// The pension contributions of the entertainment and sports collaborators, paid to the former
// entertainment workers' fund instead of the separate management: the pension IVS contribution,
// the additional IVS contribution of art. 3-ter L. 438/92 and the solidarity contribution, under
// the fund's annual ceilings or under its daily ones (the collaborator's sector record says which),
// then the relief of the collaborator's relief code. The components are kept in the payslip's other
// data, each with its base and the collaborator's and the company's shares.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The fund's computation of the payslip, when the collaborator's sector record has a rate.
void sbCalcolaContributiEnpalsSub(CalcoloBustaSubContext* ctx, char* altriDati);
// With the sector record read: the year's fund table, the daily minimum, the ceilings, the relief.
void sbCalcolaContributiEnpalsTabellaSub(CalcoloBustaSubContext* ctx, const char* settore,
                                         char* altriDati);
// The computation under the annual ceilings, and under the daily ones (`enpals` the year's fund
// table, `settore` the collaborator's sector record).
void sbContributiEnpalsMassimaleAnnuoSub(CalcoloBustaSubContext* ctx, const char* enpals,
                                         const char* settore, char* altriDati);
void sbContributiEnpalsMassimaleGiornalieroSub(CalcoloBustaSubContext* ctx, const char* enpals,
                                               const char* settore, char* altriDati);
// The relief of the collaborator's relief code: a share of his withholding, and the company's
// relief up to the monthly cap less what the earlier payslips of the month took.
void sbCalcolaAgevolazioneEnpalsSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The collaborator's fund taxable of the year before the payslip: earlier employments, the
// amount carried in his other data, the payslips of the year not yet carried onto the numeric
// sheet. With `log` 0 each source is written to the log of the additional contribution.
void fnProgressivoImponibileEnpalsSub(CalcoloBustaSubContext* ctx, core::Dec& risultato, int log);
// The additional IVS contribution worked again over the whole year on the last payslip of the
// year (or a deferred adjustment's), less what the year already withheld.
void sbContributoAggIvsAnnualeSub(CalcoloBustaSubContext* ctx, const char* anagrafica,
                                  const char* busta, char* altriDati);

}  // namespace kal::collab
