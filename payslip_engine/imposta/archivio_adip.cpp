#include "payslip_engine/imposta/archivio_adip.hpp"

#include <cstring>
#include <span>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/adip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {
namespace {

namespace ad = pds::adip;

int leggi(isam::ArchivioAperto& archivio, char lettera, int anno, int dipendente, char* record) {
    std::memset(record, 0, static_cast<std::size_t>(ad::tracciato.lunghezza));
    pds::setLettera(record, ad::AD_TIPO, lettera);
    pds::setIntero(record, ad::AD_NUMERO, dipendente);
    pds::setIntero(record, ad::AD_ANNO, anno);
    return archivio.leggiEsatto(
        std::span<char>(record, static_cast<std::size_t>(ad::tracciato.lunghezza)));
}

}  // namespace

int fnLeggiArchivioAdip(int anno, int dipendente, char* numerica, char* dati) {
    isam::ArchivioAperto archivio("adip", 'r', 'm');
    if (!archivio) return 0;
    if (leggi(archivio, 'N', anno, dipendente, numerica) != 0) return 0;
    if (dati == nullptr || leggi(archivio, 'D', anno, dipendente, dati) != 0) return 1;
    return 3;
}

}  // namespace kal::payslip
