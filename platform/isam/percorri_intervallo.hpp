#pragma once
// The read of a key range of an archive in one statement, for a walk that only looks at the
// records it meets.

namespace kal::isam {

// Reads, in one statement, the records whose selected key has the buffer's first `parti` parts
// (1 up to the key's parts), from the buffer's whole key on, in the key's order: each record is
// handed to `visita`, with `dati`, as the archive holds it (its bytes last until `visita`
// returns), until `visita` answers false or the records of those parts end. Nothing is copied,
// and the handle's cursor and current record stay as they were; `visita` must not call the
// record manager. Handles with the automatic lock are refused (they take each record's lock as
// they read it). 0, or -1 with the error (166 for an argument out of range).
using VisitaRecord = bool (*)(const char* record, void* dati);
int percorriIntervallo(int fd, const char* record, int parti, VisitaRecord visita, void* dati);

}  // namespace kal::isam
