#pragma once
// The company record of the collaborators' declaration of the month in "/usr/lav/base/atele".

namespace kal::filing {

// Opens "/usr/lav/base/atele" for update and writes the collaborators' month record of the
// parameters' company (kept as it is when one exists); `recordAzienda` receives the company's
// lavditte record. 0 done; 1 when the archive cannot be opened ("Errore <%d> in apertura
// archivio: /usr/lav/base/atele" shown) or the record cannot be written, so that the caller
// does not compute the collaborators' month without its company record.
int fnApriAtele(const char* parametri, char* recordAzienda);

}  // namespace kal::filing
