#include "platform/labor/stores.hpp"

#include <strings.h>

#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::stores {

int fnLAVLeggiDittaW32(int azienda, const char* area, char* record, int /*flag*/) {
    if (record == nullptr || area == nullptr || strcasecmp(area, "PAG") != 0) return -1;
    namespace dt = pds::ditte;
    isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'r', 'm');
    if (!ditte) return ditte.errore();
    // An archive of another record length would leave the options past its end unread.
    if (ditte.lunghezzaRecord() != dt::tracciato.lunghezza) return -1;
    std::vector<char> letto(static_cast<std::size_t>(dt::tracciato.lunghezza), 0);
    pds::setLettera(letto.data(), dt::DT_TIPO, 'A');
    pds::setIntero(letto.data(), dt::DT_DITTA, azienda);
    const int rc = ditte.leggiEsatto(letto);
    if (rc != 0) return rc;
    std::copy(letto.begin(), letto.end(), record);
    return 0;
}

}  // namespace kal::labor::stores
