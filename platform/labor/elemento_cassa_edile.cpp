#include "platform/labor/elemento_cassa_edile.hpp"

#include <algorithm>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/caeazi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::labor::svc5 {

int fnLeggiElementoCaeAziBsAssociatoCEW32(const char* ditta, int tabella, char* elemento) {
    if (elemento == nullptr) return 0;
    std::fill(elemento, elemento + LUNGHEZZA_ELEMENTO_CASSA_EDILE, ' ');
    if (ditta == nullptr || tabella == 0) return 0;
    isam::ArchivioAperto archivio("/usr/pag/base/caeazi", 'r', 'm');
    if (!archivio) return 0;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    pds::setIntero(r.data(), pds::caeazi::CZ_DITTA,
                   core::caricaInt16(pds::posto(ditta, pds::ditte::DT_DITTA)));
    pds::setIntero(r.data(), pds::caeazi::CZ_TABELLA, tabella);
    if (archivio.leggiEsatto(r) != 0) return 0;
    std::copy_n(r.begin(), std::min<std::size_t>(r.size(), LUNGHEZZA_ELEMENTO_CASSA_EDILE),
                elemento);
    return 1;
}

}  // namespace kal::labor::svc5
