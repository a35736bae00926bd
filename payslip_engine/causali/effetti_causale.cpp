#include "payslip_engine/causali/effetti_causale.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/solidarieta_causali.hpp"
#include "payslip_engine/cig/causale_cig.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/residui_rimborsi_730.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/carenza_malattia.hpp"
#include "payslip_engine/regole_comuni/tredicesima_riga.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;

}  // namespace

void sbCausaleRIPEN(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    const bool base = lettera(busta, bu::BU_GENERE) == 'B';
    const bool aggiuntiva =
        lettera(busta, bu::BU_GENERE) == 'A' && ctx->datiBusta.letteraOpzione == 'N';
    if (!base && !aggiuntiva) return;
    Dec a = (unita(r) == 'G' || unita(r) == 'H') ? unitario(r) * quantita(r) : unitario(r);
    if (lettera(r, rcb::RCB_SEGNO) == '-') a = -a;
    aggiungi(busta, bu::BU_TRATPENS, -arrotonda(a, 0));
}

void sbAnticipazioneCassaEdile(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    const Dec a = importo(r);
    const Dec accantonamento = dec(busta, bu::BU_ACCANTONAMENTI_CE);
    if (a > accantonamento) {
        const std::string eccedenza = (a - accantonamento).testo(2);
        char testo[256];
        std::snprintf(testo, sizeof testo,
                      "Il valore dell'Anticipazione di C.E. inserita, supera il valore calcolato "
                      "nel mese per l'Accantonamento C.E. di un importo pari a E. %s",
                      eccedenza.c_str());
        fnMessaggioBusta(10, 21, 0, 12, testo);
    }
    aggiungi(busta, bu::BU_ANTICIPAZIONE_CE, a);
}

void sbGratificaIntegrazioneGRACIG(CalcoloBustaContext* ctx, int n) {
    char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    setDec(busta, bu::BU_GRATIFICA_INTEGRAZIONE,
           perc(dec(busta, bu::BU_PAGA_ORARIA) * quantita(r), percentualeRiga(r)));
    setDec(r, rcb::RCB_IMPORTO, Dec{});
}

void sbSommaSottraiDecimale(const char* obiettivo, const char* importoRiga, char* risultato,
                            char segno) {
    const Dec o = leggi(obiettivo);
    const Dec a = leggi(importoRiga);
    scrivi(risultato, segno == '+' ? o + a : o - a);
}

void sbAggiornaCausaleRicalcolo(CalcoloBustaContext* ctx, char* altriDati, int n, char segno) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    const char* a = pds::posto(r, rcb::RCB_IMPORTO);
    auto applica = [&](char* record, const pds::Campo& campo) {
        char* p = pds::posto(record, campo);
        sbSommaSottraiDecimale(p, a, p, segno);
    };
    const char totali = lettera(r, rcb::RCB_CATEGORIA);
    const char classe = lettera(r, rcb::RCB_CLASSE_ASSENZA);
    if (totali == '0' &&
        !(personalizzazione(r, "PREAV") && lettera(busta, bu::BU_STATO_RAPPORTO) == '5'))
        applica(busta, bu::BU_TOTALE_LORDO);
    if (totali == '6' && (classe == '2' || classe == '7' || classe == '8'))
        applica(busta, bu::BU_TOTALE_LORDO);
    const bool notax = personalizzazione(r, "NOTAX") || personalizzazione(r, "FNOTAX");
    if (lettera(r, rcb::RCB_CODICE_FISCALE) == '1') {
        if (lettera(r, rcb::RCB_CODICE_PREVIDENZIALE) == '0' && !notax)
            applica(busta, bu::BU_IMPONIBILE_SENZA_CONTRIBUTI);
        if (!notax && !unaDelle(r, {"PREAV", "PREESO", "RITTFR"}))
            applica(busta, bu::BU_IMPONIBILE_IRPEF);
    }
    const char previdenziale = lettera(r, rcb::RCB_CODICE_PREVIDENZIALE);
    bool allineata = false;
    if (altriDati != nullptr) {
        if (dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) ==
            dec(altriDati, ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO)) {
            setDec(altriDati, ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO,
                   dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO));
            allineata = true;
        }
        if (previdenziale == '1' || previdenziale == '6' || previdenziale == '9') {
            applica(busta, bu::BU_IMPONIBILE_1202);
            applica(altriDati, ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO);
            applica(busta, bu::BU_IMPONIBILE_INPS_NETTO_CE);
        }
        if (allineata) {
            const Dec nonArrotondato = dec(altriDati, ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO);
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, nonArrotondato);
            const Dec arrotondato = arrotonda(nonArrotondato, 1);
            setDec(altriDati, ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO, arrotondato);
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, arrotondato);
            setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, arrotondato);
        }
    }
    const char codiceTfr = lettera(r, rcb::RCB_CODICE_TFR);
    Dec t;
    if (codiceTfr == '1') t = importo(r);
    if (codiceTfr == '2') t = perc(importo(r), dec(r, rcb::RCB_VALORE_228));
    // Under the 2018-2021 relief the seniority increments' share of a 13th-month row stays out
    // of the TFR base.
    if ((personalizzazione(r, "TREDI") || personalizzazione(r, "ANTTRE")) &&
        (codiceTfr == '1' || codiceTfr == '2') &&
        fnIsAgevolazioneAttiva2018_2021(busta, ctx->datiSupplementariDipendente) == 1) {
        char quota[7];
        fnValorizzaTredicesima(ctx, n, quota);
        const Dec x = leggi(quota);
        if (!x.zero()) t = t - (codiceTfr == '1' ? x : perc(x, dec(r, rcb::RCB_VALORE_228)));
    }
    if (t.zero()) return;
    const bool astfr = personalizzazione(r, "ASTFR");
    const int32_t fine = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    const core::DataCivile dFine = core::dataDaNumero(fine);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const char tipoTfr = ctx->testata.tipoPaga;
    bool applicare = false;
    bool caso3 = false;
    if (dec(busta, bu::BU_GG_ORE_TFR).zero()) {
        const bool nelMese =
            fnDataInAnnoMese(pds::posto(ctx->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE),
                             ctx->annoRiferimento, ctx->meseRiferimento) == 1 ||
            fnDataInAnnoMese(pds::posto(busta, bu::BU_DATA_CESSAZIONE), ctx->annoRiferimento,
                             ctx->meseRiferimento) == 1;
        const char rateo = lettera(ctx->recordDitta, pds::ditte::DT_RATEO_MESE);
        if ((tipoTfr == '1' || tipoTfr == '2' || tipoTfr == '3') &&
            (!nelMese || rateo == 'S' || rateo == 'C')) {
            applicare = !astfr;
        } else if (ctx->tipoConguaglio != 0) {
            applicare = !astfr;
        } else if (fine != 0 && !(dFine.mese >= meseBusta && dFine.anno >= annoBusta)) {
            caso3 = true;
        }
    } else {
        caso3 = true;
    }
    if (caso3) {
        if (ctx->tipoConguaglio != 0)
            applicare = !astfr;
        else if (fine == 0)
            applicare = true;
        else if (meseBusta > dFine.mese)
            applicare = !astfr;
        else if (annoBusta <= dFine.anno)
            applicare = true;
        else
            applicare = !astfr;
    }
    if (!applicare) return;
    char tt[7];
    scrivi(tt, t);
    char* p = pds::posto(busta, bu::BU_IMPONIBILE_TFR_MESE);
    sbSommaSottraiDecimale(p, tt, p, segno);
}

}  // namespace kal::payslip
