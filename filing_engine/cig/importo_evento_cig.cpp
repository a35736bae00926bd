#include "filing_engine/cig/importo_evento_cig.hpp"

#include <set>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace eb = pds::evcigbs;
namespace ec = pds::evcig;
namespace rb = pds::rbuste;
namespace lf = labor::files;
using core::Dec;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RIGA = 2048;
// The item table's record kind, a blank.
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int MESI_ANNO = 12;

struct Raccolta {
    const char* percorsoRighe = nullptr;
    int posizione = 0;
    int evento = 0;
    bool solidarieta = false;
    bool trovato = false;
    Dec totale;
};

// The items of the payslip that stand for the event: those its solidarity slots (and the SOLFIG
// link) tie to the event's number for a solidarity event, otherwise those an evcigbs row of the
// payslip links to it.
std::set<int> vociEvento(const Raccolta& r, const char* busta) {
    std::set<int> voci;
    if (r.solidarieta) {
        std::vector<char> datiR(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA), '\0');
        if (lf::fnLAVAccessoDatiArchivioRBusteW32(busta, datiR.data(), lf::MODO_LEGGI, 0) != 0)
            return voci;
        for (int k = 0; k < rb::RB_EVENTO_FONDO.ripetizioni; ++k)
            if (pds::intero(datiR.data(), rb::RB_EVENTO_FONDO, k) == r.evento &&
                pds::intero(datiR.data(), rb::RB_CAUSALE_FONDO, k) != 0)
                voci.insert(pds::intero(datiR.data(), rb::RB_CAUSALE_FONDO, k));
        if (pds::intero(datiR.data(), rb::RB_EVENTO_SOLFIG) == r.evento &&
            pds::intero(datiR.data(), rb::RB_CAUSALE_SOLFIG) != 0)
            voci.insert(pds::intero(datiR.data(), rb::RB_CAUSALE_SOLFIG));
        return voci;
    }
    std::vector<char> riga(LUNGHEZZA_RIGA, '\0');
    int fd = -1;
    while (fnLeggiSuccessivoEvCigBs(r.percorsoRighe, busta, &fd, riga.data()) == 1) {
        const int causale = pds::intero(riga.data(), eb::EB_CAUSALE);
        if (causale != 0 && pds::intero(riga.data(), eb::EB_EVENTO) == r.evento)
            voci.insert(causale);
    }
    if (fd >= 0) isam::isamcl(fd);
    return voci;
}

// The hours of item row `i`: its quantity, in days times the payslip's daily hours for an item
// counted in days.
Dec oreVoce(const char* busta, const char* causali, int i) {
    const int codice = pds::intero(causali, cb::CB_CODICE, i);
    const Dec quantita = pds::dec(causali, cb::CB_QUANTITA, i);
    std::vector<char> definizione(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                            "/usr/pag/base/causa", definizione.data(), 1) == 1 &&
        pds::lettera(definizione.data(), pds::causa::CA_UNITA) == 'G')
        return quantita * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    return quantita;
}

// Each item that stands for the event adds its hours at the payslip's hourly pay (the contract's
// pay over its hourly divisor) with the share of the additional monthly pays: the pay of an hour
// over a year of the contract's monthly pays, spread on twelve months.
int visitaBusta(char* busta, void* dati) {
    auto& r = *static_cast<Raccolta*>(dati);
    if (pds::intero(busta, bu::BU_POSIZIONE_INPS) != r.posizione) return 1;
    const std::set<int> voci = vociEvento(r, busta);
    if (voci.empty()) return 1;
    std::vector<char> causali(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    std::vector<char> nuovo(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    Dec mensilita = Dec::daIntero(MESI_ANNO);
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovo.data(), lf::MODO_LEGGI, 0) == 0 &&
        !pds::dec(nuovo.data(), ab::AB_NC_MENSILITA).zero())
        mensilita = pds::dec(nuovo.data(), ab::AB_NC_MENSILITA);
    const Dec pagaOraria = pds::dec(busta, bu::BU_PAGA_ORARIA);
    // Each linked item counts once, on its first row.
    for (int codice : voci) {
        for (int i = 0; i < NUMERO_VOCI; ++i) {
            if (pds::intero(causali.data(), cb::CB_CODICE, i) != codice) continue;
            const Dec ore = oreVoce(busta, causali.data(), i);
            r.totale += arrotondatoValuta(
                Dec::dividi(ore * pagaOraria * mensilita, Dec::daIntero(MESI_ANNO)));
            r.trovato = true;
            break;
        }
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
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    r.solidarieta = tipo == 11 || tipo == 12;
    const int mese = pds::intero(evento, ec::EC_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(evento, ec::EC_ANNO), mese,
                                             pds::intero(dipendente, pds::dip::DIP_NUMERO), "AB", 0,
                                             mese, ' ', 0, 0, visitaBusta, &r);
    r.totale.salva(importo, LD);
    return r.trovato && !r.totale.zero() ? 1 : 0;
}

}  // namespace kal::filing
