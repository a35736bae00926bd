#include "payslip_engine/causali/retribuzione_parziale.hpp"

#include <string>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace tc = pds::tabco;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

Dec cento() {
    return Dec::daIntero(100);
}
// Each product and quotient is one stored decimal operation, in the order the rule gives.
Dec quoziente(Dec a, Dec b) {
    return b.zero() ? Dec{} : Dec::dividi(a, b);
}

// Sets the item of the personalisation to a positive amount; zero or negative leaves it alone.
void imposta(CalcoloBustaContext* ctx, const char* personalizzazione, Dec importo) {
    if (importo <= Dec{}) return;
    char valore[7] = {};
    importo.salva(valore, 7);
    fnImpostaRigaPersonalizzazione(ctx, personalizzazione, 'C', valore);
}

// The partial share of a monthly figure: figure x 100 / monthly divisor x P / 100.
Dec quotaMensile(Dec importo, Dec divisore, Dec percentuale) {
    return quoziente(quoziente(importo * cento(), divisore) * percentuale, cento());
}

}  // namespace

int sbValorizzaCausaliRetribuzioneParziale(CalcoloBustaContext* ctx) {
    if (ctx == nullptr || ctx->datiNuovoConguaglio == nullptr) return 0;
    if (pds::lettera(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_LETTERA_121) != 'S') return 0;
    char* busta = ctx->recordBusta;
    char* sbuste = ctx->datiSBuste;
    const char* dip = ctx->anagraficaDipendente;
    char unitario[7] = {};
    const int rigaRetpar = fnImportoRigaPersonalizzazione(ctx, "RETPAR", unitario, nullptr);
    Dec p;
    if (rigaRetpar >= 0) {
        p = Dec::carica(unitario, 7);
        if (sbuste != nullptr)
            pds::setDec(sbuste, pds::sbuste::SB_PERCENTUALE_RETRIBUZIONE_PARZIALE, p);
    } else if (sbuste != nullptr) {
        p = pds::dec(sbuste, pds::sbuste::SB_PERCENTUALE_RETRIBUZIONE_PARZIALE);
    }
    if (!p.zero()) {
        if (rigaRetpar < 0) imposta(ctx, "RETPAR", p);
        const char metodo = pds::lettera(ctx->datiSupplementariDipendente,
                                         pds::dipa::DA_METODO_RETRIBUZIONE_PARZIALE);
        if (metodo == '1') {
            const Dec divisore = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
            imposta(ctx, "IMPPAR", quotaMensile(pds::dec(busta, bu::BU_PAGA_BASE), divisore, p));
            char mese[7] = {};
            if (fnImportoRigaPersonalizzazione(ctx, "MMGFER", mese, nullptr) >= 0)
                imposta(ctx, "FERPAR", quotaMensile(Dec::carica(mese, 7), divisore, p));
            if (fnImportoRigaPersonalizzazione(ctx, "MMGMEN", mese, nullptr) >= 0)
                imposta(ctx, "MENPAR", quotaMensile(Dec::carica(mese, 7), divisore, p));
            imposta(ctx, "TFRPAR", Dec::dividi(p, Dec::daScalato(1350000)));
        } else if (metodo == '2') {
            // Each base the calculation keeps gives its item at the percentage: P x base / 100.
            const RetribuzioneParzialeContesto& basi = ctx->retribuzioneParziale;
            auto quota = [&](const char* base) {
                return quoziente(p * Dec::carica(base, 7), cento());
            };
            imposta(ctx, "IMPPAR", quota(basi.basePaga));
            imposta(ctx, "FERPAR", quota(basi.baseFerie));
            imposta(ctx, "MENPAR", quota(basi.baseMensilita));
            imposta(ctx, "TFRPAR", quota(basi.baseTFR));
        }
    }

    // The MMGINP row worked down to the time paid.
    const int mmginp = fnTrovaRigaPersonalizzazione(ctx, "MMGINP");
    if (mmginp >= 0) {
        char* r = riga(ctx, mmginp);
        const Dec divisore = fnDipendenteConImportoFisso(ctx) != 0
                                 ? pds::dec(dip, di::DIP_ORE_TEMPO_PIENO)
                                 : pds::dec(dip, di::DIP_ORE_MENSILI);
        const Dec v = quoziente(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO), divisore) *
                      pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE);
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, v);
        pds::setDec(r, rcb::RCB_IMPORTO, v);
    }

    // The contract's CONMAR item.
    const int contratto = pds::intero(dip, di::DIP_TABELLA_MINIMI);
    if (contratto == 0) return 0;
    std::vector<char> record(DIMENSIONE_RECORD, ' ');
    pds::setIntero(record.data(), tc::TC_CONTRATTO_NUMERO, contratto);
    pds::setLettera(record.data(), tc::TC_LIVELLO, 'M');
    const int letto = fnLeggiTabellaBusta(0, 0, '4', ARCHIVIO_TABCO, record.data(), 0);
    if (letto <= 0) return letto;
    const Dec importo = pds::dec(record.data(), tc::TC_IMPORTO_CONMAR);
    if (importo.zero()) return 0;
    const Dec quantita = pds::dec(busta, bu::BU_GG_ORE_MINIMALE);
    // A CONMAR quantity of zero would leave no unit amount: the row keeps the amount alone.
    char q[7] = {}, u[7] = {}, i[7] = {};
    quantita.salva(q, 7);
    quoziente(importo, quantita).salva(u, 7);
    importo.salva(i, 7);
    return fnImpostaRigaCausaleConmar(ctx, q, u, i);
}

}  // namespace kal::payslip
