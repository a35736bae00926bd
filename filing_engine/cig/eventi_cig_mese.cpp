/*
 * Opens "buste" only to learn whether it can be opened, shows the error if not, and reads nothing.
 */
#include "filing_engine/cig/eventi_cig_mese.hpp"

#include "filing_engine/archives/archivi_dichiarazione.hpp"

namespace kal::filing {

int fnVerificaArchivioBusteCig() {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (buste) return 0;
    mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
    return -1;
}

}  // namespace kal::filing
