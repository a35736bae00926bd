#include "tools/dati_esempio/riduzione_ivs_2024.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "tools/dati_esempio/anagrafiche_esempio.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

int scriviRiduzioneIVS2024() {
    namespace dp = pds::dip;
    namespace dc = pds::dipc;
    return perOgniCartellaDitta([](const std::string& cartella) {
        std::vector<pds::Record> datiC;
        {
            isam::ArchivioAperto dip(cartella + "dip", 'r', 'm');
            if (!dip) return 0;
            std::string a(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
            for (int r = dip.leggiPrimo(a); r == 0; r = dip.leggiSuccessivo(a)) {
                if (pds::lettera(a.data(), dp::DIP_TIPO) != 'A') continue;
                pds::Record c(dc::tracciato);
                c.setTesto(dc::DC_TIPO, "A");
                c.setIntero(dc::DC_NUMERO, pds::intero(a.data(), dp::DIP_NUMERO));
                c.setIntero(dc::DC_ANNO, pds::intero(a.data(), dp::DIP_ANNO));
                c.setTesto(dc::DC_RIDUZIONE_IVS, "S");
                datiC.push_back(c);
            }
        }
        return generatore::scriviArchivio(cartella + "dipc", dc::tracciato, datiC);
    });
}

}  // namespace kal::strumenti
