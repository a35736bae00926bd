/*
 * Looks up one cigsol record by an exact key built in a buffer of the archive's own record length,
 * which the read then fills.
 */
#include "filing_engine/cig/cigsol_busta.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
namespace cs = pds::cigsol;
}  // namespace

int fnLeggiCigSol(int azienda, int causale, const char* busta, char* record) {
    const std::string percorso = fmt::format("/usr/pag/{:04d}/cigsol", azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 0;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    // A record too short to hold the fields up to CS_GIORNI_EVENTO counts as missing.
    if (r.size() < static_cast<std::size_t>(cs::CS_GIORNI_EVENTO.fine())) return 0;
    // The key's leading bytes are laid out like the payslip's, so they are copied whole. The type
    // letter must be set afterwards, or the copy would overwrite it.
    std::memcpy(r.data(), busta, cs::CS_CAUSALE.offset);
    *pds::posto(r.data(), cs::CS_TIPO) = 'A';
    pds::setIntero(r.data(), cs::CS_CAUSALE, causale);
    if (archivio.leggiEsatto(r) != 0) return 0;
    // When the archive's record is shorter than 2048 bytes, the tail of the caller's buffer keeps
    // what it held.
    if (record != nullptr)
        std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_RECORD_CIGSOL));
    return 1;
}

}  // namespace kal::filing
