#include "filing_engine/calendar/busta_collegata.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CHIAVE_COLLEGATA = 58;
constexpr int LUNGHEZZA_CHIAVE_COLLEGATA = 12;
}  // namespace

int fnLeggiBustaCollegata(const char* busta, char* collegata) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    if (r.size() < static_cast<std::size_t>(LUNGHEZZA_RECORD)) return 1;
    const char genere = busta[pds::buste::BU_GENERE.offset];
    if (genere == 'I' || genere == 'M' || genere == 'N')
        std::memcpy(r.data(), busta + CHIAVE_COLLEGATA, LUNGHEZZA_CHIAVE_COLLEGATA);
    else
        std::memcpy(r.data(), busta, LUNGHEZZA_CHIAVE_COLLEGATA);
    const int rc = buste.leggiEsatto(r);
    if (rc != 0) return rc;
    std::memcpy(collegata, r.data(), LUNGHEZZA_RECORD);
    return 0;
}

}  // namespace kal::filing
