#pragma once
// The payroll's event definitions ("/usr/pag/base/eventi") as the week and CIG steps read them.

namespace kal::filing {

constexpr int LUNGHEZZA_EVENTO = 256;
constexpr int NESSUN_ARCHIVIO_EVENTI = -1;

// Reads the definition of the event `codice` into `record` (256 bytes) through the open handle
// `archivio`, or, with NESSUN_ARCHIVIO_EVENTI, opening the archive for the read (an open failure
// is shown and gives 0). 1 found; 0 at once for code 0; 0 when the code is missing, shown as no
// longer in the archive.
int fnLeggiEvento(int codice, int archivio, char* record);

}  // namespace kal::filing
