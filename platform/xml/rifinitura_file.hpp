#pragma once
// Finishing of a saved UniEmens file: the pay-data elements (DatiRetributivi) that the export left
// without any child node, under <root>/Azienda/PosContributiva/DenunciaIndividuale, are removed
// and the file is re-indented and written again. The root is the file's own root element, so
// the UniEmens-CIG file ("UniemensCig") is finished like the monthly one. A file in which nothing
// was removed stays byte for byte as it was.

#include <string>

namespace kal::xml {

struct EsitoRifinitura {
    bool caricato = false;  // the file was read and parsed
    int rimossi = 0;        // DatiRetributivi elements removed
    bool salvato = true;    // false: the file had to be rewritten and could not be
    std::string errore;     // parse or write failure, for the log
    int linea = 0;          // where the parse failed (from 1)
    int colonna = 0;
};

EsitoRifinitura RifinisciFileSalvato(const std::string& percorso);

}  // namespace kal::xml
