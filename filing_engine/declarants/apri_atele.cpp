/*
 * Opens the shared atele archive and has the month's company record written for the collaborators'
 * category.
 */
#include "filing_engine/declarants/apri_atele.hpp"

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/atele.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr const char* PERCORSO_ATELE = "/usr/lav/base/atele";
constexpr int CATEGORIA_COLLABORATORI = 2;

}  // namespace

int fnApriAtele(const char* parametri, char* recordAzienda) {
    isam::ArchivioAperto atele(PERCORSO_ATELE, 'u', 'm');
    if (!atele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(),
                             PERCORSO_ATELE);
        return 1;
    }
    // Any non-zero result becomes 1, so callers need to test a single failure value. The handle
    // stays owned by the local archive object, which outlives the call.
    return fnScriviRecordAtele(parametri, CATEGORIA_COLLABORATORI, atele.handle(), recordAzienda,
                               nullptr) != 0
               ? 1
               : 0;
}

}  // namespace kal::filing
