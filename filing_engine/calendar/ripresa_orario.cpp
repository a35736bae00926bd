#include "filing_engine/calendar/ripresa_orario.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace rp = pds::ripres;

int fnLeggiRipres(int dipendente, int anno, int mese, char* record) {
    isam::ArchivioAperto ripres("ripres", 'r', 'm');
    if (!ripres) return 0;
    std::vector<char> r(static_cast<std::size_t>(ripres.lunghezzaRecord()), 0);
    pds::setLettera(r, rp::RP_TIPO, 'R');
    pds::setIntero(r.data(), rp::RP_ANNO, anno);
    pds::setIntero(r.data(), rp::RP_MESE, mese);
    pds::setIntero(r.data(), rp::RP_DIPENDENTE, dipendente);
    if (ripres.leggiEsatto(r) != 0) return 0;
    std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), rp::tracciato.lunghezza));
    return pds::intero(r.data(), rp::RP_CODICE_ORARIO);
}

}  // namespace kal::filing
