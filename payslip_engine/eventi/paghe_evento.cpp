#include "payslip_engine/eventi/paghe_evento.hpp"

#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
using core::Dec;

// A quotient of figures a record may leave at zero: a zero divisor gives 0, as an empty figure
// gives nothing to divide.
Dec quoziente(Dec a, Dec b) {
    return b.zero() ? Dec{} : Dec::dividi(a, b);
}

constexpr int ELEMENTI_FISSI = 10;

struct Paghe {
    const char* definizione = nullptr;
    int flagValuta = 0;
    bool trovate = false;
    Dec mensile, oraria, giornaliera;
};

Dec allaPercentuale(Dec importo, Dec percentuale) {
    const Dec cento = Dec::daIntero(100);
    return percentuale == cento ? importo : quoziente(importo * percentuale, cento);
}

Dec arrotondaValuta(Dec importo, int flagValuta) {
    char v[7];
    importo.salva(v, 7);
    labor::svc4::fnArrotondLire_EuroW32(v, 0, flagValuta);
    return Dec::carica(v, 7);
}

int visitaBusta(char* busta, void* dati) {
    Paghe& p = *static_cast<Paghe*>(dati);
    const char* def = p.definizione;
    // The four pay elements in the order of the item's percentages.
    static constexpr const pds::Campo* ELEMENTI[] = {&bu::BU_PAGA_BASE, &bu::BU_CONTINGENZA,
                                                     &bu::BU_SUPERMINIMO, &bu::BU_SCATTI};
    Dec m;
    for (int k = 0; k < 4; ++k)
        m = m +
            allaPercentuale(pds::dec(busta, *ELEMENTI[k]), pds::dec(def, ca::CA_PERCENTUALE, k));
    std::vector<char> causali(DIMENSIONE_RECORD + 52, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) == 0) {
        int fissi = 0;
        for (int i = 0; i < cb::CB_CODICE.ripetizioni && fissi < ELEMENTI_FISSI; ++i) {
            if (pds::intero(causali.data(), cb::CB_CODICE, i) == 0) break;
            if (pds::lettera(causali.data(), cb::CB_SEGNO, i) != 'T') continue;
            m = m + allaPercentuale(pds::dec(causali.data(), cb::CB_IMPORTO, i),
                                    pds::dec(def, ca::CA_PERCENTUALE, 4 + fissi));
            ++fissi;
        }
    }
    std::vector<char> a(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), pds::intero(busta, bu::BU_ANNO),
                                                          pds::intero(busta, bu::BU_DIPENDENTE), 1,
                                                          1) != 0)
        return 1;
    const Dec ore = pds::dec(a.data(), dp::DIP_ORE_TEMPO_PIENO);
    const Dec oreProprie = pds::dec(a.data(), dp::DIP_ORE_MENSILI_PROPRIE);
    const Dec divisoreGiorni = pds::dec(a.data(), dp::DIP_ORE_MENSILI);
    Dec giornaliera, divisoreOre;
    if (pds::lettera(busta, bu::BU_PART_TIME) == 'P') {
        m = arrotondaValuta(quoziente(m * oreProprie, ore), p.flagValuta);
        const Dec percentuale = pds::dec(a.data(), dp::DIP_PERCENTUALE_PART_TIME);
        giornaliera =
            percentuale.zero()
                ? quoziente(m, oreProprie) * pds::dec(a.data(), dp::DIP_ORE_GIORNALIERE)
                : allaPercentuale(quoziente(quoziente(m * ore, oreProprie), divisoreGiorni),
                                  percentuale);
        giornaliera = arrotondaValuta(giornaliera, p.flagValuta);
        divisoreOre = oreProprie;
    } else {
        giornaliera = quoziente(m, divisoreGiorni);
        divisoreOre = ore;
    }
    p.mensile = m;
    p.oraria = quoziente(m, divisoreOre);
    p.giornaliera = giornaliera;
    p.trovate = true;
    return 1;
}

}  // namespace

int fnScorriBustePerEvento(CalcoloBustaContext* ctx, char* mensile, char* oraria, char* giornaliera,
                           int codice) {
    const char* busta = ctx->recordBusta;
    // Without an earlier payslip the current payslip's bases stand.
    Dec m = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
    Dec o = pds::dec(busta, bu::BU_PAGA_ORARIA);
    Dec g = pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
    int trovate = 0;
    std::vector<char> def(DIMENSIONE_RECORD, '\0');
    if (fnCausaleEsiste(codice, def.data()) == 1) {
        const int mese = pds::intero(busta, bu::BU_MESE);
        const int anno = pds::intero(busta, bu::BU_ANNO) - (mese == 1 ? 1 : 0);
        const int mesePrima = mese == 1 ? 12 : mese - 1;
        Paghe p;
        p.definizione = def.data();
        p.flagValuta = valoriModulo().flagValuta;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, mesePrima, pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, mesePrima, ' ', 0, 0,
            visitaBusta, &p);
        if (p.trovate) {
            if (!p.mensile.zero()) m = p.mensile;
            if (!p.oraria.zero()) o = p.oraria;
            if (!p.giornaliera.zero()) g = p.giornaliera;
            trovate = 1;
        }
    }
    if (mensile != nullptr) m.salva(mensile, 7);
    if (oraria != nullptr) o.salva(oraria, 7);
    if (giornaliera != nullptr) g.salva(giornaliera, 7);
    return trovate;
}

}  // namespace kal::payslip
