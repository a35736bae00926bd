#pragma once
// The collaborators' INPS positions of a company, "/usr/sub/base/inps": 'A' at 0, company at 1,
// position number at 3, the position's INPS code (10 characters) at 305.

namespace kal::filing {

// The number of the company's collaborators' position whose INPS code is `codice` (10
// characters); 0 when none or when the archive cannot be opened.
int fnCercaPosizioneINPSCollaboratori(int azienda, const char* codice);

}  // namespace kal::filing
