#include "filing_engine/archives/posizioni_inps_collaboratori.hpp"

#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace in = pds::inps;

constexpr const char* ARCHIVIO = "/usr/sub/base/inps";

}  // namespace

int fnCercaPosizioneINPSCollaboratori(int azienda, const char* codice) {
    isam::ArchivioAperto a(ARCHIVIO, 'r', 'm');
    if (!a || a.lunghezzaRecord() < in::IN_CODICE_COLLABORATORI.fine()) return 0;
    std::vector<char> buffer(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    char* r = buffer.data();
    pds::setTesto(r, in::IN_TIPO, "A");
    pds::setIntero(r, in::IN_DITTA, azienda);
    for (int rc = a.leggiDaChiave(buffer);
         rc == 0 && pds::inizia(r, in::IN_TIPO, "A") && pds::intero(r, in::IN_DITTA) == azienda;
         rc = a.leggiSuccessivo(buffer))
        if (std::memcmp(pds::posto(r, in::IN_CODICE_COLLABORATORI), codice,
                        in::IN_CODICE_COLLABORATORI.lunghezza) == 0)
            return pds::intero(r, in::IN_NUMERO);
    return 0;
}

}  // namespace kal::filing
