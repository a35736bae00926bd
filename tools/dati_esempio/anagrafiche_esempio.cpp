#include "tools/dati_esempio/anagrafiche_esempio.hpp"

#include <cstdio>
#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::strumenti {

int perOgniCartellaDitta(const std::function<int(const std::string& cartella)>& fai) {
    isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'r', 'm');
    if (!ditte) return 1;
    std::string ditta(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
    int esito = 0;
    for (int rc = ditte.leggiPrimo(ditta); rc == 0; rc = ditte.leggiSuccessivo(ditta)) {
        char cartella[32];
        std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d/",
                      pds::intero(ditta.data(), pds::ditte::DT_DITTA));
        esito |= fai(cartella);
    }
    return esito;
}

int aggiornaAnagraficheDipendenti(const std::function<void(char* anagrafica)>& cambia) {
    return perOgniCartellaDitta([&cambia](const std::string& cartella) {
        isam::ArchivioAperto dip(cartella + "dip", 'u', 'm');
        if (!dip) return 0;
        int esito = 0;
        std::string a(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
        for (int r = dip.leggiPrimo(a); r == 0; r = dip.leggiSuccessivo(a)) {
            if (pds::lettera(a.data(), pds::dip::DIP_TIPO) != 'A') continue;
            cambia(a.data());
            if (dip.riscrivi(a) != 0) esito = 1;
        }
        return esito;
    });
}

}  // namespace kal::strumenti
