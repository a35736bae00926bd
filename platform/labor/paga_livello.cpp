#include "platform/labor/paga_livello.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::accordi {

namespace {

namespace tv = pds::tabco_voci;
namespace tl = pds::tabcoliv;

// The latest period of the level that has begun by the reference date.
struct PeriodoInVigore {
    int32_t data = 0;
    int32_t inizio = 0;
    bool trovato = false;
    char pagaBase[7] = {};
    char contingenza[7] = {};
};

int visitaPeriodo(char* record, void* dati) {
    auto* p = static_cast<PeriodoInVigore*>(dati);
    const int32_t inizio = pds::data(record, tv::TV_PER_DATA);
    if (inizio <= 0 || inizio > p->data) return VISITA_TABCO_PROSEGUI;
    if (p->trovato && inizio < p->inizio) return VISITA_TABCO_PROSEGUI;
    p->trovato = true;
    p->inizio = inizio;
    std::memcpy(p->pagaBase, pds::posto(record, tv::TV_PER_PAGA_BASE), sizeof p->pagaBase);
    std::memcpy(p->contingenza, pds::posto(record, tv::TV_PER_CONTINGENZA), sizeof p->contingenza);
    return VISITA_TABCO_PROSEGUI;
}

void calcola(StrutturaPagaLivello* s, int32_t* esito) {
    int32_t risultato = PAGA_LIVELLO_ASSENTE;
    if (s != nullptr) {
        core::Dec{}.salva(s->PagaBase, 7);
        core::Dec{}.salva(s->Contingenza, 7);
        s->InizioPeriodo = 0;
        StrutturaArchTabco richiesta = s->Richiesta;
        if (richiesta.Progressivo == 0) {
            int32_t progressivo = 0;
            const int rc = fnLetturaProgressivoLivelloW32(&richiesta, &progressivo);
            richiesta.Progressivo = progressivo;
            if (rc < 0) risultato = rc;
        }
        // Without a level the period walk would take every level's periods: no pay then.
        if (risultato == PAGA_LIVELLO_ASSENTE && richiesta.Progressivo != 0) {
            PeriodoInVigore periodo;
            periodo.data = s->DataRiferimento;
            const int rc = fnLetturaArchivioTabcoPER_W32(&richiesta, visitaPeriodo, &periodo);
            if (rc < 0) {
                risultato = rc;
            } else if (periodo.trovato) {
                std::memcpy(s->PagaBase, periodo.pagaBase, sizeof s->PagaBase);
                std::memcpy(s->Contingenza, periodo.contingenza, sizeof s->Contingenza);
                s->InizioPeriodo = periodo.inizio;
                risultato = PAGA_LIVELLO_TROVATA;
            }
        }
    } else {
        risultato = TABCO_RICHIESTA_ERRATA;
    }
    if (esito != nullptr) *esito = risultato;
}

}  // namespace

void sbCalcolaPagaLivelloContrattualeW32(StrutturaPagaLivello* struttura, int /*riservato*/,
                                         int32_t* esito) {
    calcola(struttura, esito);
}

void sbCalcolaPagaLivelloApprendistaW32(StrutturaPagaLivello* struttura, int32_t* esito) {
    if (struttura != nullptr) struttura->Richiesta.Genere = 'A';
    calcola(struttura, esito);
}

int fnLetturaLivelloDaProgressivoW32(const StrutturaArchTabco* struttura, int32_t progressivo,
                                     char* livello) {
    if (struttura == nullptr || livello == nullptr || progressivo == 0 ||
        struttura->Cartella[0] == '\0' || struttura->Contratto == 0)
        return TABCO_RICHIESTA_ERRATA;
    const std::string percorso =
        std::string(struttura->Cartella, strnlen(struttura->Cartella, sizeof struttura->Cartella)) +
        "/tabcoliv";
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return TABCO_ARCHIVIO_ASSENTE;
    if (archivio.lunghezzaRecord() != LUNGHEZZA_RECORD_TABCO) return TABCO_RECORD_TRONCATO;
    std::vector<char> record(LUNGHEZZA_RECORD_TABCO, 0);
    // The level table's records are of kind '2' whatever kind the request names.
    pds::setLettera(record.data(), tl::TL_TIPO, '2');
    pds::setIntero(record.data(), tl::TL_CONTRATTO, struttura->Contratto);
    pds::setLettera(record.data(), tl::TL_VARIANTE, struttura->Variante);
    pds::setLettera(record.data(), tl::TL_GENERE, struttura->Genere);
    pds::setIntero(record.data(), tl::TL_PROGRESSIVO, progressivo);
    if (archivio.leggiEsatto(record) != 0) return 0;
    std::memcpy(livello, record.data(), record.size());
    return 1;
}

}  // namespace kal::labor::accordi
