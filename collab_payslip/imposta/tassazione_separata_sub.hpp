#pragma once
// Separately taxed income of the collaborator's payslip (arrears of earlier years and the like,
// the items with fiscal subjection '2'): the collaborator's contributions on it, which go back
// into the ordinary taxable, and its tax at the average rate of the two years before, worked on
// the brackets of the tax table of the payslip's year; the rate the callers outside the payslip
// window ask for; and the tax reduction of the third parties' items ("TERZI"), at the rate of the
// bracket the month's taxable falls in.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The contributions on separately taxed income (999): the collaborator's rate (712) of the income
// subject to contributions, added back to the fiscal taxable (838) when there is one; the part
// of the items under contribution code '5' added after.
void sbContributiTassazioneSeparataSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The tax of separately taxed income (992) on the income less its contributions: at the rate the
// numeric sheet fixes, else at the average rate of half the master's incomes of the two years
// before (866) over twelve times the monthly brackets of the table of year 226, else, without
// those incomes, at the table's first rate. Nothing without a table of that year.
void sbImpostaTassazioneSeparataSub(CalcoloBustaSubContext* ctx);
// The rate of separate taxation of the payslip in the context, as the callers outside the
// payslip window see it: 0 without a table of year 226.
core::Dec fnAliquotaTassazioneSeparataSub(const CalcoloBustaSubContext* ctx, const char* busta,
                                          const char* anagrafica);
// The export's work: the rate of a stored payslip of the company, read with the collaborator's
// master and the year's data, into `aliquota` (7 bytes, cleared first). 0.
int fnCalcolaAliquotaTassazioneSeparataSub(const char* busta, int ditta, int valuta,
                                           char* aliquota);

// The tax reduction of the third parties' items (1041): without contributions on them, the
// table's reduction; items subject to contributions stop the payslip (no rule gives the
// contributions' part).
void sbRiduzioneSub(CalcoloBustaSubContext* ctx);
// The reduction from the tax table of year 166 (1048): the items' amount at the rate of the
// bracket the fiscal taxable falls in, less the reduction already used (775), never below 0.
void sbRiduzioneDaTabellaSub(CalcoloBustaSubContext* ctx);
// The host's window on the reduction used (action 9) at the entry of a third parties' item, then
// the table's reduction again. 0.
int sbAggiornaRiduzioneHostSub(CalcoloBustaSubContext* ctx);
// The host's window on the separate taxation's data (action 15) at the entry of a separately
// taxed item, after the kind is taken from the numeric sheet; then the tax again.
void sbAggiornaTassazioneSeparataHostSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
