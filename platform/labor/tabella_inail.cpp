#include "platform/labor/tabella_inail.hpp"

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
    if (!archivio || archivio.lunghezzaRecord() != tn::tracciato.lunghezza) return 0;
    std::vector<char> letto(lunghezza, '\0');
    pds::setIntero(letto.data(), tn::TN_ANNO, anno);
    if (archivio.leggiEsatto(letto) != 0) return 0;
    std::memcpy(record, letto.data(), lunghezza);
    return 1;
}

}  // namespace kal::labor::svc5
