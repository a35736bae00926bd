#pragma once
// The payslip that closes a collaboration within the year: the collaborator's first base payslip
// of the year, up to the current payslip's month, that carries the deferred adjustment of the
// collaboration's end.

namespace kal::collab {

struct CalcoloBustaSubContext;

// That payslip of `collaboratore` in the year of `busta`, from January to `busta`'s month: its
// month, left in `trovata` (2,048 bytes, or nullptr); 0 when there is none; -1 when
// "buste" cannot be opened (told). `archivio` names another company's payslips.
int fnLeggiBustaFineCollaborazioneSub(const char* busta, int collaboratore, char* trovata,
                                      const char* archivio = "buste");
// Its month for the context's payslip (0 none, 1 when "buste" cannot be opened); for a ceased
// collaborator (master type '5') the payslip takes that payslip's deferred mark and end date.
int fnMeseBustaFineCollaborazioneSub(CalcoloBustaSubContext* ctx, int collaboratore);

}  // namespace kal::collab
