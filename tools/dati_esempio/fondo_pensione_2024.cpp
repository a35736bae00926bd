#include "tools/dati_esempio/fondo_pensione_2024.hpp"

#include <string>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::strumenti {

int scriviFondoPensione2024() {
    namespace te = pds::tabe;
    isam::ArchivioAperto tabe("/usr/pag/base/tabe", 'u', 'm');
    if (!tabe) return 1;
    pds::Record r(te::tracciato);
    r.setTesto(te::TE_TIPO, "1");
    r.setIntero(te::TE_NUMERO, 1);
    std::string immagine = r.immagine();
    const bool presente = tabe.leggiEsatto(immagine) == 0;
    pds::setDec(immagine.data(), te::TE_ALIQUOTA_FONDO_PENSIONE,
                core::Dec::daTesto("0.5").value_or(core::Dec{}));
    pds::setDec(immagine.data(), te::TE_ALIQUOTA_FONDO_PENSIONE_DIRIGENTI,
                core::Dec::daTesto("0.5").value_or(core::Dec{}));
    const int esito = presente ? tabe.riscrivi(immagine) : tabe.aggiungi(immagine);
    return esito == 0 ? 0 : 1;
}

}  // namespace kal::strumenti
