/*
 * Looks up the number of a company's position from its ten-character code, by walking the
 * company's kind 'A' records in key order until one matches. The result is 0 when nothing does.
 */
#include "filing_engine/declarants/posizioni_inps_collaboratori.hpp"

#include <cstring>
#include <vector>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr const char* ARCHIVIO = "/usr/sub/base/inps";
constexpr int TIPO = 0, AZIENDA = 1, NUMERO = 3, CODICE = 305, LUNGHEZZA_CODICE = 10;

}  // namespace

int fnCercaPosizioneINPSCollaboratori(int azienda, const char* codice) {
    isam::ArchivioAperto a(ARCHIVIO, 'r', 'm');
    // Shorter records would make the comparison below read past the buffer.
    if (!a || a.lunghezzaRecord() < CODICE + LUNGHEZZA_CODICE) return 0;
    std::vector<char> buffer(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    char* r = buffer.data();
    r[TIPO] = 'A';
    isam::stint(azienda, r + AZIENDA);
    for (int rc = a.leggiDaChiave(buffer);
         rc == 0 && r[TIPO] == 'A' && isam::ldint(r + AZIENDA) == azienda;
         rc = a.leggiSuccessivo(buffer))
        if (std::memcmp(r + CODICE, codice, LUNGHEZZA_CODICE) == 0) return isam::ldint(r + NUMERO);
    return 0;
}

}  // namespace kal::filing
