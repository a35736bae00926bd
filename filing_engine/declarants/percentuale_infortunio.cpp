#include "filing_engine/declarants/percentuale_infortunio.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
namespace inf = pds::infor;
}  // namespace

int fnPercentualeInfortunio(const char* azienda, const char* busta, char* percentuale) {
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/infor", pds::intero(azienda, pds::ditte::DT_DITTA));
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 0;
    }
    const int anno = campi::intero(busta, inf::IF_ANNO.offset);
    const int dipendente = campi::intero(busta, inf::IF_DIPENDENTE.offset);
    const int mese = campi::intero(busta, inf::IF_MESE.offset);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    if (r.size() < static_cast<std::size_t>(inf::IF_PERCENTUALE_RICALCOLATA.fine())) return 0;
    r[inf::IF_TIPO.offset] = 'B';
    core::salvaInt16(r.data() + inf::IF_ANNO.offset, static_cast<int16_t>(anno));
    core::salvaInt16(r.data() + inf::IF_DIPENDENTE.offset, static_cast<int16_t>(dipendente));
    core::salvaInt16(r.data() + inf::IF_MESE.offset, static_cast<int16_t>(mese));
    r[inf::IF_GENERE.offset] = 'I';
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (r[inf::IF_TIPO.offset] != 'B' || campi::intero(r.data(), inf::IF_ANNO.offset) != anno ||
            campi::intero(r.data(), inf::IF_DIPENDENTE.offset) != dipendente ||
            campi::intero(r.data(), inf::IF_MESE.offset) != mese)
            break;
        if (r[inf::IF_GENERE.offset] != 'I') continue;
        const core::Dec ricalcolata = pds::dec(r.data(), inf::IF_PERCENTUALE_RICALCOLATA);
        (ricalcolata.zero() ? pds::dec(r.data(), inf::IF_PERCENTUALE) : ricalcolata)
            .salva(percentuale, campi::LUNGHEZZA_DECIMALE_CAMPO);
        return 1;
    }
    return 0;
}

}  // namespace kal::filing
