#include "platform/labor/storico_lavoratori.hpp"

#include <cstring>
#include <span>
#include <string_view>

#include "platform/descriptors/base/stodip.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor {

namespace sd = pds::stodip;

int fnLAVAccessoAnagraficaLavoratoriCOMExW32(const char* percorso, char* record,
                                             const char* codiceFiscale, const char* tipo,
                                             int chiave, int /*flag*/) {
    if (percorso == nullptr || record == nullptr || codiceFiscale == nullptr || tipo == nullptr ||
        chiave != 1)
        return -1;
    const auto lunghezza = static_cast<std::size_t>(sd::tracciato.lunghezza);
    std::memset(record, 0, lunghezza);
    isam::ArchivioAperto storico(percorso, 'r', 'm');
    if (!storico) return storico.errore() != 0 ? storico.errore() : -1;
    if (storico.lunghezzaRecord() != sd::tracciato.lunghezza) return -1;
    pds::setTesto(record, sd::STD_TIPO, std::string_view(tipo, std::strlen(tipo)));
    pds::setTesto(record, sd::STD_CODICE_FISCALE,
                  std::string_view(codiceFiscale, strnlen(codiceFiscale, 16)));
    const int rc = storico.leggiEsatto(std::span<char>(record, lunghezza));
    if (rc != 0) std::memset(record, 0, lunghezza);
    return rc;
}

}  // namespace kal::labor
