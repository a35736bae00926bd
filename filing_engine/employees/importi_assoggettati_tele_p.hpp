#pragma once
// The liable pay items of a payslip in the worker's tele_p record (kind 'A' at 905, kind 'T' at
// 912) and the "*E07" item of the payslip's S-archive amounts; in the run of November 2011 the
// 'L' sections of the months of 2011 instead.

namespace kal::filing {

// Set to 'S' when a payslip of the run left liable amounts in the worker's tele_p record or
// posted its items.
inline char MarcatoreVociAssoggettate = ' ';

// Raised by the first "*E07" item of the run, which alone counts the worker; the driver lowers it
// at the start of each run.
inline bool VoceE07Postata = false;

// With `novembre2011` the 'L' sections of 2011 of the worker record `recordLavoratore`
// (`fnSezioniL2011`) and their result. Otherwise adds the payslip's liable items (`causali`) to
// 905 and 912 of `teleP`; when the S-archive amount at 196 of `sbuste` is positive, writes `teleP`
// through the open tele_p `teleHandle`, posts "*E07" with that base and the amount at 210 (plus
// the base at the new-adjustment rate at 1626 %, rounded to the cent) and reads `teleP` back:
// the posting's result. 0 when nothing was posted.
int sbAggiornaImportiTeleP(int teleHandle, char* teleP, const char* parametri,
                           const char* dipendente, const char* busta, const char* nuovoConguaglio,
                           const char* sbuste, const char* causali, const char* recordLavoratore,
                           int novembre2011);

}  // namespace kal::filing
