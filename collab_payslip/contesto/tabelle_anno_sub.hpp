#pragma once
// The year's tables a collaborator payslip is computed with: the deduction table in its two forms,
// the collaborators' general table, the contract of the collaboration with its contribution rates.

#include <string_view>

namespace kal::pds {
struct Campo;
}

namespace kal::collab {

struct CalcoloBustaSubContext;

// The deduction table of the payslip's year, or the latest earlier one (its year goes to the
// payslip's deduction-table year): 1 when none exists, 0 otherwise.
int fnControllaTabellaDetrazioniSub(CalcoloBustaSubContext* ctx);
// Reads the deduction table in form 0 ('D') or 1 ('I') into `buffer` (2,048 bytes) and checks the
// municipal surtax table of the year: 1 when the step must stop, 0 otherwise.
int fnLeggiTabellaDetrazioniSub(CalcoloBustaSubContext* ctx, char* buffer, const char* altriDati,
                                int forma);
// The municipality code of the surtax of a master: its code at 919, or the one at 1860 when that
// is blank.
std::string_view codiceComuneSub(const char* anagrafica);
void sbCaricaTabelleAnnoSub(CalcoloBustaSubContext* ctx, const char* altriDati);
// A one-letter option of the collaborators' general table ("/usr/sub/base/tabe"), read silently;
// blank when the table cannot be read.
char fnOpzioneTabellaGeneraleSub(const pds::Campo& campo);

}  // namespace kal::collab
