#include "platform/labor/aliquota_detassazione.hpp"

#include <cstring>
#include <vector>

#include "platform/descriptors/base/tdetass.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::svc5 {

int fnGetAliquotaDetassazioneW32(int anno, char* aliquota) {
    namespace td = pds::tdetass;
    if (aliquota == nullptr) return 0;
    std::memset(aliquota, 0, static_cast<std::size_t>(td::TD_ALIQUOTA.lunghezza));
    isam::ArchivioAperto archivio("/usr/base/tdetass", 'r', 'm');
    if (!archivio || archivio.lunghezzaRecord() != td::tracciato.lunghezza) return 0;
    std::vector<char> letto(static_cast<std::size_t>(td::tracciato.lunghezza), '\0');
    pds::setIntero(letto.data(), td::TD_ANNO, anno);
    if (archivio.leggiEsatto(letto) != 0) return 0;
    if (pds::dec(letto.data(), td::TD_ALIQUOTA).zero()) return 0;
    std::memcpy(aliquota, pds::posto(letto.data(), td::TD_ALIQUOTA),
                static_cast<std::size_t>(td::TD_ALIQUOTA.lunghezza));
    return 1;
}

}  // namespace kal::labor::svc5
