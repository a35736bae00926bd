#pragma once
// Posting of a company item of the company declaration: one DM10 item of a code and amount for
// the declaration record, its worker count taken once per run.

namespace kal::filing {

// Posts `codice` (4 characters) with `importo` (7-byte decimal) as the item's amount for the
// declaration record `chiave` (its kind, period, position and worker key) of the run's
// parameters; the item counts one worker when the code is posted for the first time in the run.
// A failed posting has been shown by the posting engine.
void sbPostaCodiceEsonero(const char* parametri, const char* chiave, const char* codice,
                          const char* importo);

}  // namespace kal::filing
