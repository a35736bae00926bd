#pragma once
// The payslip's header changed by the user: the field just left worked out again, and the whole
// open payslip computed again after a change of its header.

#include <cstdint>

namespace kal::collab {

struct CalcoloBustaSubContext;

// The contribution due on the adjustment result at 377 at the year table's first rate, rounded
// to the payslip's currency, into 1979; when it differs from the amount at 1986, the difference
// into 391.
void sbContributoSuRisultatoSub(CalcoloBustaSubContext* ctx);
// The open payslip after its header changed: the log of the sections the header feeds cleared,
// the carried-over recovery rows ("RICODE") taken away, the 730 advances' rows and (in 2019) the
// flat-rate tax recoveries taken afresh, the amounts computed again, and the main payslip of a
// ceased collaborator's adjustment given its "RICODE" row again. A step that stops leaves its
// reason in the context.
void sbGestioneTestataSub(CalcoloBustaSubContext* ctx, char* altriDati);

// The exported operations over the caller's host structure and record.
// After the user left the header field whose number is the host's argument at +12 (361 the
// adjustment result's contribution; any other changes nothing): always 0.
int32_t fnGestioneDopoCase(void** ambiente, char* hostRecord);
// The open payslip computed again after its header changed, finished and its log carried into
// the year's archive (in batch mode, 2, the set-up reads neither the company nor the
// collaborator). A recalculation that stops leaves the caller's record and rows as they were.
// Always 0.
int32_t fnGestioneTestata(void** ambiente, char* hostRecord);

}  // namespace kal::collab
