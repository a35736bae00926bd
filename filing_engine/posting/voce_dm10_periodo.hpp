#pragma once
// Whether a worker's contribution item of a DM10 code is already in the declaration of a given
// month: the posting record that the posting engine would merge into is looked for in the archive
// of the code's section.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// 1 when `codice` (4 characters) is in the DM10 tables and the posting record of the worker and
// company of `voce` (as set up by sbInizializzaVoceDM10) for month `mese` of year `anno` exists
// in the archive of the code's section; 0 otherwise, also when the section has no archive or the
// archive cannot be opened ("Errore <%d> in apertura archivio: %s"). `voce` is not changed.
int fnEsisteVoceDM10Periodo(const VoceDM10* voce, int mese, int anno, const char* codice);

}  // namespace kal::filing
