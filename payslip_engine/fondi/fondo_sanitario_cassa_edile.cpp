#include "payslip_engine/fondi/fondo_sanitario_cassa_edile.hpp"

#include <cstdlib>
#include <cstring>
#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_cassa_edile.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/fondi/calcolo_cassa_edile.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

using namespace valori;
using namespace cassa_edile_log;

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;
namespace tce = pds::tabcae;
namespace s5 = labor::svc5;

constexpr int ORE_MINIME = 120;
constexpr int LOG_FONDO_AZIENDA = 210;
constexpr int LOG_FONDO_DIPENDENTE = 212;

int fermo(const char* cosa) {
    const std::string testo = std::string("Calcolo della busta interrotto: ") + cosa +
                              " non e' ancora disponibile. La busta non e' stata calcolata e non "
                              "va registrata.";
    sbErroreBusta(99, testo.c_str());
    return 1;
}

// The hours counted and charged for the fund on the worker's earlier payslips of the month.
struct OreAltreBuste {
    Dec contate, addebitate;
};
int visitaBusta(char* busta, void* dati) {
    auto* o = static_cast<OreAltreBuste*>(dati);
    char s[4096] = {};
    if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, s, 5, 1) != 0) return 1;
    o->contate += pds::dec(s, sb::SB_ORE_FONDO_SANITARIO);
    o->addebitate += pds::dec(s, sb::SB_ORE_ADDEBITATE_FONDO_SANITARIO);
    return 1;
}

int ultimoGiorno(int anno, int mese) {
    const int successivo =
        mese == 12 ? core::numeroGiorno(anno + 1, 1, 1) : core::numeroGiorno(anno, mese + 1, 1);
    return successivo - 1;
}

}  // namespace

int sbCalcolaFondoSanitarioCassaEdile(CalcoloBustaContext* ctx, char* risultato, int lato) {
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    char* sbuste = ctx->datiSBuste;
    scrivi(risultato, Dec{});
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    const bool nuovo = fnIsNuovoCalcoloContributiCassaEdile(busta, ctx->datiBusteCE, azienda,
                                                            ctx->modoCalcolo) != 0;
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::lettera(ctx->recordDitta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' &&
        pds::lettera(ctx->recordDitta, dt::DT_ORARIO_CALCOLATO) == 'S') {
        if (--mese == 0) {
            mese = 12;
            --anno;
        }
    }
    const int32_t fineMese = ultimoGiorno(anno, mese);
    // The table: the payslip's, all its items; or the worker's own, its first item at the fund's
    // rate for white-collar workers.
    const int dellaBusta = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    const int propria = pds::intero(a, dip::DIP_CASSA_EDILE);
    char t[DIMENSIONE_RECORD];
    const bool tabellaPropria = !(dellaBusta != 0 && propria == 0);
    if (!tabellaPropria) {
        if (!leggiTabellaCassaEdile(dellaBusta, t)) return 0;
    } else {
        if (propria == 0 || !leggiTabellaCassaEdile(propria, t)) return 0;
        if (pds::dec(t, tce::TCE_ALIQUOTA_FONDO_SANITARIO).zero()) return 0;
        if (lato == 2) return 0;
        if (pds::intero(t, tce::TCE_TABELLA_CONVENZIONALE) != 0)
            return fermo("la retribuzione convenzionale del fondo sanitario");
    }
    const Dec orario = pds::dec(a, dip::DIP_ORE_TEMPO_PIENO);
    Dec paga;
    if (tabellaPropria)
        paga = arrotonda(dividi(pds::dec(busta, bu::BU_PAGA_BASE), orario), 0) +
               arrotonda(dividi(pds::dec(busta, bu::BU_CONTINGENZA), orario), 0);
    else
        paga = pds::dec(busta, bu::BU_PAGA_BASE) + pds::dec(busta, bu::BU_CONTINGENZA);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (personalizzazione(r, "FOSACE")) paga += dividi(importo(r), orario);
        if (personalizzazione(r, "PRESOS")) paga += importo(r);
    }
    if (lato == 2) paga = dividi(paga, orario);
    // The hours: the monthly minimum is charged once, on the month's last payslip.
    const Dec lavorate = pds::dec(busta, bu::BU_ORE_LAVORATE);
    OreAltreBuste altre;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
        pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, pds::intero(busta, bu::BU_MESE),
        pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0, visitaBusta,
        &altre);
    if (lavorate.zero() && pds::lettera(a, dip::DIP_ESENTE_MINIMO_FONDO_SANITARIO) == 'S') {
        if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '2') return 0;
        if (ctx->gestionePresenze != 0)
            return fermo("la verifica delle assenze coperte CON151 del fondo sanitario");
    }
    const Dec minime = Dec::daIntero(ORE_MINIME);
    const bool ultima = pds::data(busta, bu::BU_PERIODO_FINE) == fineMese ||
                        pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    Dec ore = lavorate;
    if (!(altre.addebitate > minime || !ultima || altre.contate + lavorate >= minime)) {
        ore = minime - altre.addebitate;
        if (ore < Dec{}) ore = Dec{};
    }
    if (tabellaPropria && fnDipendenteConImportoFisso(ctx) != 0 && anno * 100 + mese >= 202010)
        ore = pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE);
    if (sbuste != nullptr) {
        pds::setDec(sbuste, sb::SB_ORE_FONDO_SANITARIO, lavorate);
        pds::setDec(sbuste, sb::SB_ORE_ADDEBITATE_FONDO_SANITARIO, ore);
    }
    const int log = lato == 1 ? LOG_FONDO_AZIENDA : LOG_FONDO_DIPENDENTE;
    const int voci = tabellaPropria ? 1 : tce::VOCI_VERSAMENTO;
    Dec totale;
    for (int i = 0; i < voci; ++i) {
        auto campo = [&](int c) { return t + s5::getSpzVersamentiTabCE_W32(i, c); };
        Dec aliquota;
        if (tabellaPropria) {
            aliquota = pds::dec(t, tce::TCE_ALIQUOTA_FONDO_SANITARIO);
        } else {
            if (*campo(21) != 'S') continue;
            aliquota = Dec::carica(campo(lato == 1 ? 1 : 2), 7);
            if (aliquota.zero()) continue;
        }
        const Dec base = per(ctx, log, paga,
                             lato == 1 ? "Importo orario c/azienda" : "Importo orario c/dipendente",
                             ore, "Ore lavorate");
        const Dec importoVoce =
            arrotonda(percento(ctx, log, base, "Imponibile fondo sanitario", aliquota,
                               tabellaPropria ? "Fondo sanitario nazionale Impiegati"
                                              : "Contributo totale calcolato"),
                      0);
        totale += importoVoce;
        const char maggiorazione = *campo(lato == 1 || nuovo ? 17 : 18);
        if (maggiorazione == '1') {
            char x[7];
            scrivi(x, importoVoce);
            sbAggiungiMaggiorazioneSanice(lato, x);
        }
        if (nuovo && !importoVoce.zero() && ctx->datiBusteCE != nullptr) {
            StrutturaContributoCassaEdile linea;
            char b7[7], r7[7], a7[7];
            scrivi(b7, base);
            scrivi(r7, aliquota);
            scrivi(a7, importoVoce);
            const bool fsn =
                tabellaPropria && pds::lettera(t, tce::TCE_FONDO_SANITARIO_AZIENDA) == 'S';
            const std::string etichetta(pds::testo(t, tce::TCE_V00, i));
            sbValorizzaStrutturaContributoCassaEdile(&linea, lato, fsn ? '4' : *campo(36),
                                                     fsn ? 1 : 0, etichetta.c_str(), b7, r7, a7);
            sbValorizzaRigaContributoCassaEdile(ctx->datiBusteCE, t, &linea, i, lato);
        }
    }
    scrivi(risultato, totale);
    return 0;
}

void sbImpostaRigaCausaleFondoSanitario(CalcoloBustaContext* ctx, const char* importoRiga,
                                        const char* personalizzazione) {
    const std::string p(personalizzazione);
    int n = fnTrovaRigaPersonalizzazione(ctx, p.c_str());
    if (n < 0) {
        if (p == "SANICE") {
            char t[DIMENSIONE_RECORD];
            const bool opzione = pds::intero(ctx->recordBusta, bu::BU_ANNO) > 2020 &&
                                 leggiTabellaCassaEdile(
                                     pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE), t) &&
                                 pds::lettera(t, tce::TCE_FONDO_SANITARIO_AZIENDA) == 'S';
            const char carattere = opzione ? '0' : '1';
            if (fnInserisciCausalePersonalizzazioneCampo(
                    ctx, p.c_str(), &n, static_cast<int>(p.size()), 78, carattere) == 0 ||
                n < 0)
                return;
            if (carattere == '0' && ctx->datiSBuste != nullptr)
                pds::setLettera(ctx->datiSBuste, sb::SB_CAUSALE_AZIENDA_INSERITA, 'S');
        } else if (fnInserisciCausalePersonalizzazione(ctx, p.c_str(), &n,
                                                       static_cast<int>(p.size())) != 1) {
            return;
        }
    }
    char* r = riga(ctx, n);
    pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, p);
    const Dec a = arrotonda(leggi(importoRiga), 0);
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, a);
    setDec(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -a : a);
}

int sbFondoSanitarioCausali(CalcoloBustaContext* ctx) {
    sbAzzeraMaggiorazioneSanice();
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_ANNO) <= 2018 ||
        pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S')
        return 0;
    char opzione = ' ';
    const int o = fnOpzioneTabellaCassaEdileDipendente(ctx->anagraficaDipendente, busta, &opzione);
    if (!(o == 0 || (o == 1 && pds::intero(busta, bu::BU_NUMERO) == 0))) return 0;
    if (ctx->datiSBuste != nullptr) {
        pds::setDec(ctx->datiSBuste, sb::SB_ORE_FONDO_SANITARIO, Dec{});
        pds::setDec(ctx->datiSBuste, sb::SB_ORE_ADDEBITATE_FONDO_SANITARIO, Dec{});
    }
    char a[7];
    if (sbCalcolaFondoSanitarioCassaEdile(ctx, a, 1) != 0) return 1;
    if (!leggi(a).zero()) sbImpostaRigaCausaleFondoSanitario(ctx, a, "SANICE");
    const Dec azienda = leggi(a);
    if (sbCalcolaFondoSanitarioCassaEdile(ctx, a, 2) != 0) return 1;
    if (!leggi(a).zero()) sbImpostaRigaCausaleFondoSanitario(ctx, a, "SANICD");
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::intero(busta, bu::BU_ANNO) == 2019 && (mese == 1 || mese == 2) &&
        pds::intero(busta, bu::BU_NUMERO) == 0 && !azienda.zero())
        return fermo("gli arretrati ARFSAE del fondo sanitario 2019");
    return 0;
}

}  // namespace kal::payslip
