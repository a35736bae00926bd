#include "platform/labor/rapporti_precedenti.hpp"

#include <string>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::svc5 {

namespace dp = pds::dipprec;

void sbInizializzaStruttura_ArchDipPrecW32(ArchDipPrec* richiesta) {
    if (richiesta == nullptr) return;
    *richiesta = ArchDipPrec{' ', 0, 0, nullptr, nullptr};
}

int fnLetturaArchivioDipPREC_W32(const char* cartella, ArchDipPrec* richiesta) {
    if (cartella == nullptr || *cartella == '\0' || richiesta == nullptr) return -1;
    isam::ArchivioAperto archivio(std::string(cartella) + "/dipprec", 'r', 'm');
    // An employee without previous employments has no archive to read.
    if (!archivio) return 0;
    if (archivio.lunghezzaRecord() < dp::tracciato.lunghezza) return -1;
    std::vector<char> immagine(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    char* r = immagine.data();
    pds::setLettera(r, dp::DPR_TIPO, richiesta->tipo);
    pds::setIntero(r, dp::DPR_ANNO, richiesta->anno);
    pds::setIntero(r, dp::DPR_DIPENDENTE, richiesta->dipendente);
    pds::setIntero(r, dp::DPR_PROGRESSIVO, 0);
    int visitati = 0;
    for (int rc = archivio.leggiDaChiave(immagine); rc == 0;
         rc = archivio.leggiSuccessivo(immagine)) {
        if (pds::lettera(r, dp::DPR_TIPO) != richiesta->tipo ||
            pds::intero(r, dp::DPR_ANNO) != richiesta->anno ||
            pds::intero(r, dp::DPR_DIPENDENTE) != richiesta->dipendente)
            break;
        ++visitati;
        if (richiesta->visitatore != nullptr && richiesta->visitatore(r, richiesta->dati) != 1)
            break;
    }
    return visitati;
}

}  // namespace kal::labor::svc5
