#include "tools/dati_esempio/anagrafiche_esempio.hpp"

#include <cstdio>
#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::strumenti {

int aggiornaAnagraficheDipendenti(const std::function<void(char* anagrafica)>& cambia) {
    isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'r', 'm');
    if (!ditte) return 1;
    std::string ditta(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
    int esito = 0;
    for (int rc = ditte.leggiPrimo(ditta); rc == 0; rc = ditte.leggiSuccessivo(ditta)) {
        char archivio[32];
        std::snprintf(archivio, sizeof archivio, "/usr/pag/%04d/dip",
                      pds::intero(ditta.data(), pds::ditte::DT_DITTA));
        isam::ArchivioAperto dip(archivio, 'u', 'm');
        if (!dip) continue;
        std::string a(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
        for (int r = dip.leggiPrimo(a); r == 0; r = dip.leggiSuccessivo(a)) {
            if (pds::lettera(a.data(), pds::dip::DIP_TIPO) != 'A') continue;
            cambia(a.data());
            if (dip.riscrivi(a) != 0) esito = 1;
        }
    }
    return esito;
}

}  // namespace kal::strumenti
