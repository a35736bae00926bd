#include "platform/labor/contratti_collaborazione.hpp"

#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::stores {

namespace {
namespace co = pds::contratt;
static_assert(co::tracciato.lunghezza == LUNGHEZZA_CONTRATTO);
}  // namespace

int fnLeggiContrattoCollaborazioneW32(int anno, int collaboratore, int numero, char* record,
                                      int /*flag*/) {
    if (record == nullptr) return 0;
    isam::ArchivioAperto contratti("contratt", 'r', 'm');
    if (!contratti || contratti.lunghezzaRecord() != LUNGHEZZA_CONTRATTO) return 0;
    std::vector<char> letto(LUNGHEZZA_CONTRATTO, '\0');
    pds::setLettera(letto.data(), co::CO_TIPO, 'A');
    pds::setIntero(letto.data(), co::CO_ANNO, anno);
    pds::setIntero(letto.data(), co::CO_COLLABORATORE, collaboratore);
    pds::setIntero(letto.data(), co::CO_NUMERO, numero);
    if (contratti.leggiEsatto(letto) != 0) return 0;
    std::copy(letto.begin(), letto.end(), record);
    return 1;
}

int fnLAVFunzioneStandardLetturaContrattiW32(int anno, int collaboratore, int numero,
                                             VisitaContratto visita, void* dati1, void* dati2) {
    isam::ArchivioAperto contratti("contratt", 'r', 'm');
    if (!contratti || contratti.lunghezzaRecord() != LUNGHEZZA_CONTRATTO) return -1;
    std::vector<char> letto(LUNGHEZZA_CONTRATTO, '\0');
    pds::setLettera(letto.data(), co::CO_TIPO, 'A');
    pds::setIntero(letto.data(), co::CO_ANNO, anno);
    pds::setIntero(letto.data(), co::CO_COLLABORATORE, collaboratore);
    pds::setIntero(letto.data(), co::CO_NUMERO, numero < 0 ? 0 : numero);
    int visitati = 0;
    for (int rc = contratti.leggiDaChiave(letto); rc == 0; rc = contratti.leggiSuccessivo(letto)) {
        if (pds::lettera(letto.data(), co::CO_TIPO) != 'A' ||
            pds::intero(letto.data(), co::CO_ANNO) != anno ||
            pds::intero(letto.data(), co::CO_COLLABORATORE) != collaboratore)
            break;
        if (numero >= 0 && pds::intero(letto.data(), co::CO_NUMERO) != numero) break;
        ++visitati;
        if (visita == nullptr) continue;
        const int esito = visita(letto.data(), dati1, dati2);
        if (esito == 2) break;
    }
    return visitati;
}

}  // namespace kal::labor::stores
