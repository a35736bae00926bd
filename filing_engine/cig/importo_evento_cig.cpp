#include "filing_engine/cig/importo_evento_cig.hpp"

#include <set>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace eb = pds::evcigbs;
namespace ec = pds::evcig;
namespace lf = labor::files;
using campi::decimale;
using campi::intero;
using core::Dec;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RIGA = 2048;

struct Raccolta {
    const char* percorsoRighe = nullptr;
    int posizione = 0;
    int evento = 0;
    bool trovato = false;
    Dec totale;
};

// The amount of the first item of the pay-item record with the code.
bool importoVoce(const char* causali, int codice, Dec* importo) {
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int voce = pds::intero(causali, cb::CB_CODICE, i);
        if (voce == 0) break;
        if (voce != codice) continue;
        *importo = pds::dec(causali, cb::CB_IMPORTO, i);
        return true;
    }
    return false;
}

int visitaBusta(char* busta, void* dati) {
    auto& r = *static_cast<Raccolta*>(dati);
    if (pds::intero(busta, bu::BU_POSIZIONE_INPS) != r.posizione) return 1;
    std::set<int> voci;
    std::vector<char> riga(LUNGHEZZA_RIGA, '\0');
    int fd = -1;
    while (fnLeggiSuccessivoEvCigBs(r.percorsoRighe, busta, &fd, riga.data()) == 1) {
        const int causale = pds::intero(riga.data(), eb::EB_CAUSALE);
        if (causale != 0 && pds::intero(riga.data(), eb::EB_EVENTO) == r.evento)
            voci.insert(causale);
    }
    if (fd >= 0) isam::isamcl(fd);
    if (voci.empty()) return 1;
    std::vector<char> causali(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    for (int codice : voci) {
        Dec importo;
        if (!importoVoce(causali.data(), codice, &importo)) continue;
        r.totale += importo;
        r.trovato = true;
    }
    return 1;
}

}  // namespace

int fnImportoEventoCig(const char* parametri, const char* /*recordAzienda*/, const char* dipendente,
                       const char* /*mtele*/, const char* evento, char* importo) {
    if (importo == nullptr) return 0;
    Dec{}.salva(importo, LD);
    if (parametri == nullptr || dipendente == nullptr || evento == nullptr) return 0;
    char percorso[300];
    if (fnPathArchivioEvCigBs(aziendaParametri(parametri), percorso, sizeof percorso) == 0)
        return 0;
    Raccolta r;
    r.percorsoRighe = percorso;
    r.posizione = pds::intero(evento, ec::EC_POSIZIONE);
    r.evento = pds::intero(evento, ec::EC_EVENTO);
    const int mese = pds::intero(evento, ec::EC_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(evento, ec::EC_ANNO), mese,
                                             pds::intero(dipendente, pds::dip::DIP_NUMERO), "AB", 0,
                                             mese, ' ', 0, 0, visitaBusta, &r);
    r.totale.salva(importo, LD);
    return r.trovato ? 1 : 0;
}

}  // namespace kal::filing
