#include "platform/labor/nucleo_familiare.hpp"

#include <algorithm>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::labor::files {

namespace df = pds::detrfam;
namespace di = pds::dip;

int fnConteggiaNucleoFamiliareAssegniW32(char* anagrafica, int figliEsclusi) {
    if (anagrafica == nullptr) return isam::EARGOMENTO;
    const int anno = pds::intero(anagrafica, di::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, di::DIP_NUMERO);
    isam::ArchivioAperto detrfam("detrfam", 'r', 'm');
    if (!detrfam) return detrfam.errore() != 0 ? detrfam.errore() : isam::EINTERNO;
    std::vector<char> immagine(
        static_cast<std::size_t>(std::max(detrfam.lunghezzaRecord(), df::tracciato.lunghezza)), 0);
    char* r = immagine.data();
    pds::setLettera(r, df::DF_TIPO, 'A');
    pds::setIntero(r, df::DF_ANNO, anno);
    pds::setIntero(r, df::DF_DIPENDENTE, dipendente);
    pds::setIntero(r, df::DF_PROGRESSIVO, 0);
    int figli = 0;
    int altri = 0;
    for (int rc = detrfam.leggiDaChiave(immagine); rc == 0;
         rc = detrfam.leggiSuccessivo(immagine)) {
        if (pds::lettera(r, df::DF_TIPO) != 'A' || pds::intero(r, df::DF_ANNO) != anno ||
            pds::intero(r, df::DF_DIPENDENTE) != dipendente)
            break;
        if (pds::lettera(r, df::DF_STATO) == 'N' || pds::lettera(r, df::DF_A_CARICO_ASSEGNI) != 'S')
            continue;
        const char parentela = pds::lettera(r, df::DF_PARENTELA);
        if (parentela == 'F' || parentela == 'P')
            ++figli;
        else
            ++altri;
    }
    pds::setIntero(anagrafica, di::DIP_NUMERO_FAMILIARI,
                   1 + altri + std::max(figli - std::max(figliEsclusi, 0), 0));
    return 0;
}

}  // namespace kal::labor::files
