#include "payslip_engine/fondi/decontribuzione_causali.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using valori::arrotonda;
using valori::dividi;

// What the employee's earlier payslips of the year carried: their unrounded bases, the amounts
// taken off them and the decontributed items' value.
struct AnnoDecontribuzione {
    Dec imponibile, tolto, voci;
};

int sommaBustaPrecedente(char* busta, void* dati) {
    auto* t = static_cast<AnnoDecontribuzione*>(dati);
    t->imponibile += pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO);
    t->tolto += pds::dec(busta, bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE);
    t->voci += pds::dec(busta, bu::BU_TOTALE_VOCI_DECONTRIBUITE);
    return 1;
}

AnnoDecontribuzione annoPrecedente(const char* busta) {
    AnnoDecontribuzione t;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, sommaBustaPrecedente, &t);
    return t;
}

// The divisor of the decontributable share: the general table's record of code 1.
Dec divisoreQuota() {
    std::vector<char> r(DIMENSIONE_RECORD, '\0');
    if (fnLeggiTabellaBusta(1, 0, '1', "/usr/pag/base/tabe", r.data(), 0) != 1) return Dec{};
    return pds::dec(r.data(), pds::tabe::TE_DIVISORE_DECONTRIBUZIONE);
}

std::string_view personalizzazione(const char* riga) {
    return pds::testo(riga, rcb::RCB_PERSONALIZZAZIONE);
}
bool decontribuita(std::string_view p) {
    return p == "DECOED" || p == "DECTOT";
}

// The year-end payslip settles the year: a termination payslip with its year-end adjustment, or
// the base payslip of December.
bool fineAnno(const char* busta) {
    return (pds::lettera(busta, bu::BU_CONTRIBUTIVA) == 'C' &&
            pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') ||
           (pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_MESE) == 12);
}

// The month's value of a contract row of the decontributed item, by the way the employee is paid;
// `valorizzato` false (the amount as it stands) for a kind of pay that has no monthly valuation.
Dec valoreMese(const CalcoloBustaContext* ctx, Dec importo, bool& valorizzato) {
    const char* a = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    const Dec giorno = dividi(importo, pds::dec(a, dip::DIP_ORE_MENSILI));
    const Dec ora = dividi(importo, pds::dec(a, dip::DIP_ORE_TEMPO_PIENO));
    const Dec giorni = Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
    const Dec quantitaFissa = pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE);
    const char tipoPaga = pds::lettera(a, dip::DIP_CLASSE_ORARIO);
    valorizzato = true;
    if (tipoPaga == '1') return ora * pds::dec(busta, bu::BU_ORE_LAVORATE);
    if (tipoPaga == '2') return giorni * giorno;
    if (!quantitaFissa.zero() && (ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                                  pds::lettera(a, dip::DIP_FLAG_PART_TIME) == 'S')) {
        const char tipo = pds::lettera(a, dip::DIP_TIPO_PART_TIME);
        if (tipo == 'I') return ora * quantitaFissa;
        if (tipo == 'R') return ora * pds::dec(busta, bu::BU_ORE_LAVORATE);
    } else if (tipoPaga == '3') {
        const char modo = pds::lettera(a, dip::DIP_MODO_RIPROPORZIONE);
        if (modo == ' ' || modo == 'N') return giorni * giorno;
        if (modo == 'R') return giorno * pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE);
        if (modo == 'S') return importo;
    }
    valorizzato = false;
    return importo;
}

// The other items of the payslip that are valued on the decontributed row: each counts its
// quantity at the row's hourly or daily value, raised by its surcharge when it has one.
Dec vociCollegate(const CalcoloBustaContext* ctx, Dec unitaOra, Dec unitaGiorno) {
    Dec totale;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
        if (fnCausaleEsiste(codiceRiga(ctx, n), definizione.data()) != 1) continue;
        const char* d = definizione.data();
        if (pds::lettera(d, ca::CA_TIPO_CALCOLO) != '1' || pds::lettera(d, ca::CA_UNITA) == 'M' ||
            decontribuita(personalizzazione(r)))
            continue;
        Dec unita = pds::lettera(d, ca::CA_UNITA) == 'H' ? unitaOra : unitaGiorno;
        if (pds::lettera(r, rcb::RCB_MAGGIORAZIONE) == 'S')
            unita = arrotonda(
                unita + dividi(unita * pds::dec(r, rcb::RCB_PERCENTUALE), Dec::daIntero(100)), 0);
        totale += unita * pds::dec(r, rcb::RCB_ORE);
    }
    return totale;
}

}  // namespace

int sbDecontribuzioneCausali(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    for (const pds::Campo* f : {&bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE,
                                &bu::BU_QUOTA_DECONTRIBUIBILE, &bu::BU_TOTALE_VOCI_DECONTRIBUITE})
        pds::setDec(busta, *f, Dec{});
    int trovata = -1;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && trovata < 0; ++n)
        if (decontribuita(personalizzazione(riga(ctx, n)))) trovata = n;
    if (pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE).zero())
        pds::setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
    // The earlier payslips are read only when there is something to settle: the month's items,
    // or the year-end payslip of a year that took something.
    if (trovata < 0 && !fineAnno(busta)) return 0;
    const AnnoDecontribuzione anno = annoPrecedente(busta);
    bool y = !anno.tolto.zero() && fineAnno(busta);
    if (trovata < 0 && !y) return 0;

    Dec t;
    std::string_view tipo;
    if (trovata >= 0) {
        const char* r = riga(ctx, trovata);
        tipo = personalizzazione(r);
        y = fineAnno(busta);
        const Dec importo = pds::dec(r, rcb::RCB_IMPORTO);
        Dec valore = importo;
        const bool contratto = pds::lettera(r, rcb::RCB_TIPO) == 'T';
        if (contratto) {
            bool valorizzato = false;
            valore = valoreMese(ctx, importo, valorizzato);
            if (valorizzato) valore = arrotonda(valore, 0);
        }
        // The unit values come from the row's amount before its valuation for the month.
        const Dec quantitaFissa = pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE);
        const Dec unitaOra = dividi(
            importo, !quantitaFissa.zero() ? quantitaFissa : pds::dec(a, dip::DIP_ORE_TEMPO_PIENO));
        const Dec unitaGiorno = dividi(importo, pds::dec(a, dip::DIP_ORE_MENSILI));
        t = valore;
        if (contratto) t += vociCollegate(ctx, unitaOra, unitaGiorno);
        // A building-fund payslip adds the fund's gratuity and 15 % surcharge to the items.
        if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0) {
            char fondo[2048];
            if (leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), fondo)) {
                const Dec gratifica = pds::dec(fondo, pds::tabcae::TCE_PERC_GRATIFICA);
                if (!gratifica.zero()) t += valori::perc(valore, gratifica);
                if (pds::lettera(fondo, pds::tabcae::TCE_MAGGIORAZIONE) == 'S') {
                    char a7[7], r7[7];
                    valori::scrivi(a7, valore);
                    if (fnRitenuteCassaEdileSoggette15(ctx, a7, r7) != 0) return 1;
                    t += valori::perc(valori::leggi(r7), Dec::daIntero(15));
                }
            }
        }
    }

    const Dec divisore = divisoreQuota();
    const Dec base = pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO);
    if (!y) {
        Dec quota;
        if (tipo == "DECOED") {
            quota = arrotonda(dividi(base, divisore), 0);
        } else {
            const Dec mesi = Dec::daIntero(12 - pds::intero(busta, bu::BU_MESE));
            quota = arrotonda(
                dividi(pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE) * mesi + base + anno.imponibile,
                       divisore),
                0);
        }
        const Dec tolto = std::min(quota, t);
        pds::setDec(busta, bu::BU_QUOTA_DECONTRIBUIBILE, quota);
        pds::setDec(busta, bu::BU_TOTALE_VOCI_DECONTRIBUITE, t);
        pds::setDec(busta, bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE, tolto);
        pds::setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, base - tolto);
    } else {
        // The year settles: the share of the year's whole base against the year's items, less
        // what the earlier payslips took (a negative amount gives back what they took too much).
        const Dec quota = dividi(anno.imponibile + base + anno.tolto, divisore);
        const Dec voci = t + anno.voci;
        const Dec tolto = std::min(quota, voci) - anno.tolto;
        pds::setDec(busta, bu::BU_QUOTA_DECONTRIBUIBILE, quota);
        pds::setDec(busta, bu::BU_TOTALE_VOCI_DECONTRIBUITE, voci);
        pds::setDec(busta, bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE, tolto);
        pds::setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, base - tolto);
    }

    const Dec previdenziale =
        arrotonda(pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO), 1);
    pds::setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, previdenziale);
    pds::setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, previdenziale);
    pds::setDec(busta, bu::BU_IMPONIBILE_1202, previdenziale);
    if (pds::dec(busta, bu::BU_BASE_SGRAVIO) > Dec{})
        pds::setDec(busta, bu::BU_BASE_SGRAVIO, previdenziale);
    return 0;
}

}  // namespace kal::payslip
