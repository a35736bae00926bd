#include "platform/labor/registro_azienda.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::aziende {

namespace {

namespace dt = pds::ditte;

constexpr const char* ARCHIVIO_DITTE = "/usr/pag/base/ditte";

}  // namespace

int fnLeggeUnicaW32(char* ditta) {
    if (ditta == nullptr) return -1;
    isam::ArchivioAperto archivio(ARCHIVIO_DITTE, 'r', 'm');
    if (!archivio) return archivio.errore() != 0 ? archivio.errore() : -1;
    std::vector<char> immagine(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::copia(immagine.data(), ditta, dt::DT_TIPO);
    pds::copia(immagine.data(), ditta, dt::DT_DITTA);
    const int rc = archivio.leggiEsatto(immagine);
    if (rc != 0) return rc;
    std::memcpy(
        ditta, immagine.data(),
        std::min<std::size_t>(immagine.size(), static_cast<std::size_t>(dt::tracciato.lunghezza)));
    return 0;
}

}  // namespace kal::labor::aziende
