#pragma once
// The rewrite of a stored payslip in the payslip archive of the current company folder, used
// where a later calculation completes a field an earlier payslip left empty.

namespace kal::payslip {

// Rewrites the payslip record (2,048 bytes) in "buste", found by its key. With `segnalaErrori`
// a missing key ("Errore %d in lettura archivio: buste", not for error 141) or a failed rewrite
// ("Errore %d in aggiornamento archivio: buste") is told; an archive that cannot be opened is
// always told. 0 rewritten, 1 not.
int sbRiscriviBustaPaga(const char* busta, int segnalaErrori);

}  // namespace kal::payslip
