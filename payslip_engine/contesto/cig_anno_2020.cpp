/*
 * Sums the net value of the counted pay items into one Valutazione that is carried through the
 * whole run. fnImportiCigAnno2020 fills it, has the payslip reader call fnImportiCigBustaAnno2020
 * for the earlier payslips, then goes through the context's rows. Both ways end in valutaVoce,
 * which reads the item's definition, asks contaVoce whether it counts and adds the result. The sum
 * reaches the caller's buffer after both passes.
 */
#include "payslip_engine/contesto/cig_anno_2020.hpp"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

// What the valuation of one item needs.
struct Valutazione {
    // The payslip whose pay, reduction rate and event key are applied, so it must be the one the
    // items belong to.
    const char* busta;
    const char* anagrafica;
    std::string percorsoEvCigBs;
    // Grows only by net values above zero; an item that nets to zero or less leaves it as it is.
    Dec totale;
};

// The item counts when it needs no event (a CONOR item of the exempt codes) or when its event is
// of a type that counts.
bool contaVoce(const Valutazione& v, int causale, const char* definizione) {
    const std::string classe(pds::testo(definizione, ca::CA_CLASSE));
    // A prefix test. A CONOR item outside both exemptions is not refused here: it goes on to the
    // event check below like the other items.
    if (classe.rfind("CONOR", 0) == 0) {
        const std::string conor(pds::testo(definizione, ca::CA_CODICE_DM10));
        if (fnIsCodiceConorSenzaEventoCig(conor.c_str()) != 0 ||
            fnIsCausaleConorSenzaEventoCig(causale) != 0)
            return true;
    }
    // An item with a blank class is turned down before either event archive is read.
    if (classe.find_first_not_of(' ') == std::string::npos) return false;
    std::vector<char> record(2048, 0);
    if (fnLeggiRecordEvCigBs(v.percorsoEvCigBs.c_str(), v.busta, causale, record.data()) != 1)
        return false;
    isam::ArchivioAperto evcig("evcig", 'r', 'm');
    if (!evcig) return false;
    std::string evento(static_cast<std::size_t>(evcig.lunghezzaRecord()), '\0');
    // The event's key comes from two sources: year, month and INPS position from the payslip, the
    // event number from the record just read for this item.
    pds::setIntero(evento.data(), ec::EC_ANNO, pds::intero(v.busta, bu::BU_ANNO));
    pds::setIntero(evento.data(), ec::EC_MESE, pds::intero(v.busta, bu::BU_MESE));
    pds::setIntero(evento.data(), ec::EC_POSIZIONE, pds::intero(v.busta, bu::BU_POSIZIONE_INPS));
    pds::setIntero(evento.data(), ec::EC_EVENTO, pds::intero(record.data(), eb::EB_EVENTO));
    if (evcig.leggiEsatto(evento) != 0) return false;
    const std::string tipo(pds::testo(evento.data(), ec::EC_TIPO_CONTRIBUZIONE));
    return fnIsTipoEventoCigEscluso(tipo.c_str()) != 0;
}

// The value of a counted item: hours or days within the master's ceiling at the payslip's hourly
// or daily pay, less the reduction percentage and, unless the item's kind is '7', the row amount.
void valutaVoce(Valutazione& v, int causale, Dec quantita, Dec importo) {
    // An item whose definition cannot be read adds nothing, and the run goes on with the next one.
    std::vector<char> definizione(2048, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', "/usr/pag/base/causa",
                                            definizione.data(), 1) != 1)
        return;
    if (!contaVoce(v, causale, definizione.data())) return;
    const char unita = pds::lettera(definizione.data(), ca::CA_UNITA);
    Dec valore;
    // The master's hourly and daily ceilings of the wage supplement lie at its bytes 657 and 650.
    if (unita == 'H') {
        const Dec tetto = pds::dec(v.anagrafica, di::DIP_ORE_TEMPO_PIENO);
        // For example, pay 10, quantity 180, ceiling 160, rate 5 and row amount 500: 10 x 160 =
        // 1600, less 80 gives 1520, and 1020 is added unless the item's kind is '7', which adds
        // the full 1520.
        valore = pds::dec(v.busta, bu::BU_PAGA_ORARIA) * (quantita < tetto ? quantita : tetto);
    } else if (unita == 'G') {
        const Dec tetto = pds::dec(v.anagrafica, di::DIP_ORE_MENSILI);
        valore = pds::dec(v.busta, bu::BU_PAGA_GIORNALIERA) * (quantita < tetto ? quantita : tetto);
    } else {
        return;
    }
    valore -= Dec::dividi(valore * pds::dec(v.busta, bu::BU_ALIQUOTA), Dec::daIntero(100));
    if (pds::lettera(definizione.data(), ca::CA_CATEGORIA) != '7') valore -= importo;
    if (valore > Dec{}) v.totale += valore;
}

}  // namespace

int fnImportiCigBustaAnno2020(char* busta, void* dati) {
    auto* v = static_cast<Valutazione*>(dati);
    std::vector<char> causali(2048, 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 3;
    // A Valutazione of its own prices the items with this payslip's pay and rate, while the master
    // and the event archive's path stay those of the caller.
    Valutazione propria{busta, v->anagrafica, v->percorsoEvCigBs, Dec{}};
    for (int i = 0; i < 40; ++i) {
        const int causale = pds::intero(causali.data(), cb::CB_CODICE, i);
        // The first code below 1 ends the list; slots after it are not looked at.
        if (causale < 1) break;
        valutaVoce(propria, causale, pds::dec(causali.data(), cb::CB_QUANTITA, i),
                   pds::dec(causali.data(), cb::CB_IMPORTO, i));
    }
    v->totale += propria.totale;
    return 1;
}

int fnIsTipoEventoCigEscluso(const char* tipo) {
    if (tipo == nullptr || std::strlen(tipo) < 2) return 0;
    if (tipo[0] < '0' || tipo[0] > '9' || tipo[1] < '0' || tipo[1] > '9') return 0;
    // The first two characters alone decide: "56" gives 5 x 10 + 6 = 56 and counts, "65" does not.
    const int n = (tipo[0] - '0') * 10 + (tipo[1] - '0');
    return (n >= 56 && n <= 64) || (n >= 80 && n <= 99) ? 1 : 0;
}

int fnIsCodiceConorSenzaEventoCig(const char* codice) {
    if (codice == nullptr) return 0;
    // Four characters are compared, so a code padded with blanks still matches.
    for (const char* c : {"L072", "L073", "L076", "L077", "S119", "S121", "S122"})
        if (std::strncmp(codice, c, 4) == 0) return 1;
    return 0;
}

int fnIsCausaleConorSenzaEventoCig(int causale) {
    // Both ends of each range belong to it: 10444 gives 1, 10445 gives 0, 10449 gives 1 again.
    return (causale >= 10439 && causale <= 10444) || (causale >= 10449 && causale <= 10451) ||
                   (causale >= 10457 && causale <= 10462)
               ? 1
               : 0;
}

int fnImportiCigAnno2020(CalcoloBustaContext* ctx, char* busta, const char* ditta, char* anagrafica,
                         char* totale, int memorizza) {
    // Zeroed before the checks, so an early return leaves a valid zero in the caller's buffer.
    if (totale != nullptr) Dec{}.salva(totale, 7);
    (void)memorizza;
    if (busta == nullptr || anagrafica == nullptr || totale == nullptr ||
        pds::intero(anagrafica, di::DIP_ANNO) != 2020)
        return 0;
    Valutazione v{busta, anagrafica, {}, Dec{}};
    char percorso[LUNGHEZZA_PERCORSO] = {};
    // The context's company code takes precedence over the company record; with neither, 0 is
    // used.
    const int azienda = ctx != nullptr
                            ? std::atoi(ctx->codiceDittaTesto)
                            : (ditta != nullptr ? pds::intero(ditta, pds::ditte::DT_DITTA) : 0);
    fnPathArchivioEvCigBs(azienda, percorso);
    v.percorsoEvCigBs = percorso;
    // 1-2. The earlier payslips of 2020 (all of them for a payslip of 2021), then the rows.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    // A payslip of May 2020 takes months 1 to 4; one of January gives 0, and the reader is not
    // called.
    const int ultimoMese = anno == 2021 ? 12 : pds::intero(busta, bu::BU_MESE) - 1;
    if (ultimoMese >= 1)
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            2020, 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, ultimoMese, ' ', 0, 0,
            fnImportiCigBustaAnno2020, &v);
    if (ctx != nullptr) {
        for (int n = 0; n < RIGHE_CONTESTO; ++n) {
            const char* riga = ctx->righeCausali[n];
            const int causale = leggiParola(riga, rcb::RCB_CODICE);
            if (causale < 1) break;
            // The rows are priced with the current payslip, which v still holds after the earlier
            // ones were read.
            valutaVoce(v, causale, pds::dec(riga, rcb::RCB_ORE), pds::dec(riga, rcb::RCB_IMPORTO));
        }
    }
    v.totale.salva(totale, 7);
    return v.totale > Dec{} ? 1 : 0;
}

}  // namespace kal::payslip
