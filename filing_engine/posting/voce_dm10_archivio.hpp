#pragma once
// The record of its section archive into which a posting would merge, and the amount already
// stored there.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// Looks up the posting's code, takes the section from the code record and reads forward from the
// posting's key in the section archive. 1 with the found record in RecordArchivio; 0 when the
// code or its section archive is missing or no record matches; -1 when the archive cannot be
// opened (shown: "Errore <%d> in apertura archivio: %s"). Sezione, Passo, RecordCodice,
// PathArchivio and RecordArchivio of the posting are changed.
int fnLeggiVoceDM10Archivio(VoceDM10* voce);

// After fnLeggiVoceDM10Archivio answered 1: copies the amount of the found record into Importo
// by section (sections 140 and 10140 also the second amount into ImportoAggiuntivo). Sections
// that keep no such amount copy nothing.
void sbCopiaImportoRecordSezione(VoceDM10* voce);

}  // namespace kal::filing
