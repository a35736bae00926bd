#include "platform/labor/tabella_inail.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::svc5 {

int fnLeggiTabellaTINAIL_W32(int anno, char* record) {
    namespace tn = pds::tinail;
    if (record == nullptr) return 0;
    const auto lunghezza = static_cast<std::size_t>(tn::tracciato.lunghezza);
    std::memset(record, 0, lunghezza);
    isam::ArchivioAperto archivio("/usr/lav/base/tinail", 'r', 'm');
    // An archive of the shorter records kept before the collaborators' bounds were added still
    // gives its daily minimum; the bounds then read as zero.
    const int daleggere = archivio ? archivio.lunghezzaRecord() : 0;
    if (daleggere < tn::TN_MINIMALE_GIORNALIERO.offset + tn::TN_MINIMALE_GIORNALIERO.lunghezza)
        return 0;
    std::vector<char> letto(static_cast<std::size_t>(daleggere), '\0');
    pds::setIntero(letto.data(), tn::TN_ANNO, anno);
    if (archivio.leggiEsatto(letto) != 0) return 0;
    std::memcpy(record, letto.data(), std::min(lunghezza, letto.size()));
    return 1;
}

}  // namespace kal::labor::svc5
