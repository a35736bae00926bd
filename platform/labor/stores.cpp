#include "platform/labor/stores.hpp"

#include <strings.h>

#include <algorithm>
#include <vector>

#include "platform/descriptors/base/unica.hpp"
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

int fnLAVSettaIndirizzoUnicaW32(const char* recordUnica, int lunghezza, char* indirizzo,
                                int /*flag*/) {
    namespace au = pds::unica;
    constexpr int LUNGHEZZA_INDIRIZZO = 100;
    std::fill(indirizzo, indirizzo + LUNGHEZZA_INDIRIZZO, ' ');
    if (recordUnica == nullptr || lunghezza < au::tracciato.lunghezza) return -1;
    // Each part keeps its width in the address; zero bytes of a part never written read blank.
    int colonna = 0;
    for (const pds::Campo* parte :
         {&au::AU_CAMPO_96, &au::AU_CAP_131, &au::AU_COMUNE_136, &au::AU_SEDE_161,
          &au::AU_PREFISSO_TELEFONO, &au::AU_NUMERO_TELEFONO}) {
        for (int i = 0; i < parte->lunghezza; ++i) {
            const char c = recordUnica[parte->offset + i];
            indirizzo[colonna + i] = c == '\0' ? ' ' : c;
        }
        colonna += parte->lunghezza;
    }
    return 0;
}

}  // namespace kal::labor::stores
