#include "payslip_engine/fondi/driver_contributi.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/indennita_una_tantum_2022.hpp"
#include "payslip_engine/causali/righe_settore.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/arrotondamento_totali_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/aiuti_contributi_inps.hpp"
#include "payslip_engine/contributi/arretrati_riduzione_50.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/contributi/contributo_addizionale_naspi.hpp"
#include "payslip_engine/contributi/decontribuzione_premi.hpp"
#include "payslip_engine/contributi/domestici.hpp"
#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_rapporti.hpp"
#include "payslip_engine/contributi/imponibile_sgravi.hpp"
#include "payslip_engine/contributi/minimale_convenzionale_busta.hpp"
#include "payslip_engine/contributi/nuovo_conguaglio_contributi.hpp"
#include "payslip_engine/contributi/quota_mensile_massima.hpp"
#include "payslip_engine/contributi/recuperi_2022.hpp"
#include "payslip_engine/contributi/riduzione_50.hpp"
#include "payslip_engine/contributi/riduzione_ivs.hpp"
#include "payslip_engine/contributi/tfr_busta.hpp"
#include "payslip_engine/contributi/verifica_sgravio.hpp"
#include "payslip_engine/fondi/causale_busta_precedente.hpp"
#include "payslip_engine/fondi/decontribuzione_causali.hpp"
#include "payslip_engine/fondi/enti_bilaterali_busta.hpp"
#include "payslip_engine/fondi/fondi_dirigenti.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/fondi/fondi_pensione_anno.hpp"
#include "payslip_engine/fondi/fondo_assistenziale.hpp"
#include "payslip_engine/fondi/tfr_fondo_anno.hpp"
#include "payslip_engine/mensilita_tfr/ore_mensili_part_time.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_mensili.hpp"
#include "payslip_engine/mensilita_tfr/retribuzione_contrattuale_busta.hpp"
#include "platform/base/testi.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace tq = pds::tabqu;
using aiuti_inps::bustaAggiuntivaSola;
using aiuti_inps::cv;
using aiuti_inps::leggiQualificaPeriodo;
using aiuti_inps::percento;
using aiuti_inps::sv;
using core::Dec;
using valori::arrotonda;

// The share of the IVS reduction items (10465 to 10470) in the amount the pay items add to the
// withholding, counted as the valuation of the pay items counts them into the total of
// subjection '7' (where a reduction item stands with the sign changed).
Dec quotaRitenuteRiduzioniIVS(CalcoloBustaContext* ctx) {
    char* totale = ctx->valutazione.totaleAssoggettamento7;
    char salvato[7];
    std::memcpy(salvato, totale, sizeof salvato);
    Dec{}.salva(totale, 7);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int codice = codiceRiga(ctx, n);
        if (codice <= 0) break;
        if (codice >= 10465 && codice <= 10470 &&
            lettera(ctx->righeCausali[n], rcb::RCB_CODICE_PREVIDENZIALE) == '7')
            sbImponibilePrevidenzialeCausale(ctx, n);
    }
    const Dec quota = Dec::carica(totale, 7);
    std::memcpy(totale, salvato, sizeof salvato);
    return quota;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The driver.

namespace {

// What the driver's steps share: the records of the calculation, the payslip's kind, and the
// figures a step leaves for the later ones. Amounts handed to other routines are 7-byte
// decimals: the work base W, the excess A over the ceiling and its contribution B, the month's
// reduction X and the two exempted pension-fund totals D1 and D2.
struct DriverContributi {
    DriverContributi(CalcoloBustaContext* contesto, char* altri)
        : ctx(contesto),
          altriDati(altri),
          busta(contesto->recordBusta),
          nc(contesto->datiNuovoConguaglio),
          an(contesto->anagraficaDipendente),
          c(contesto->contributiInps) {}

    CalcoloBustaContext* ctx;
    char* altriDati;
    char* busta;
    char* nc;
    const char* an;
    ContributiINPSContesto& c;
    char genere = ' ';
    bool principale = false;
    bool posizione5 = false;
    // The social-security base kept when the base is moved to a later payslip (C), and the flag
    // F of a base moved to zero.
    Dec copiaImponibile;
    bool baseAzzerata = false;
    bool conAliquote = false;
    bool conMinimale = false;
    Dec w;
    Dec soggette5;
    bool conImportoDaAggiungere = false;
    char base[7] = {};
    char eccedenza[7] = {};
    char contributoEccedenza[7] = {};
    char riduzioneMese[7] = {};
    char totaleFondo1[7] = {};
    char totaleFondo2[7] = {};
};

void aggiungiRitenute(DriverContributi& d, Dec importo) {
    setDec(d.busta, bu::BU_RITENUTE_INPS, dec(d.busta, bu::BU_RITENUTE_INPS) + importo);
}

// 2. The qualification row of the period and its two once-only warnings.
void avvisiQualifica(DriverContributi& d) {
    std::vector<char> q;
    if (!leggiQualificaPeriodo(d.ctx, q)) return;
    ContributiINPSContesto& c = d.c;
    const int settore = pds::intero(q.data(), tq::TQ_SETTORE);
    const int fascia = pds::intero(q.data(), tq::TQ_FASCIA);
    if (c.avvisoSettore == 0 && settore > 0 && fascia > 0) {
        const int trovato = labor::files::fnLAVTrovaDecorrenzaW32(
            settore, fascia, pds::posto(d.busta, bu::BU_DATA), nullptr);
        if (trovato == 0)
            fnMessaggioBusta(
                10, 11, 0, 12,
                "Per la tabella identificativo settore associata alla qualifica del dipendente "
                "non sono stati trovati elementi con 'Decorrenza' precedente alla data di "
                "retribuzione della busta paga. Saranno applicate le aliquote contributive con "
                "'Decorrenza' pi\xf9 remota.");
        else if (trovato < 0)
            fnMessaggioBusta(
                10, 11, 0, 12,
                "Per la tabella identificativo settore associata alla qualifica del dipendente "
                "non sono stati trovati elementi. Di conseguenza, saranno applicate le aliquote "
                "contributive presenti nella scheda 'Aliquote' della qualifica del dipendente.");
        if (trovato <= 0) c.avvisoSettore = 1;
    }
    const int classe = pds::intero(q.data(), tq::TQ_CLASSE_INPS);
    const bool senzaTabella =
        classe == 37 || classe == 38 || classe == 39 || classe == 40 || classe == 99;
    if (d.ctx->modoCalcolo == 0 && pds::intero(d.nc, ab::AB_NC_FASCIA) == 0 &&
        c.avvisoQualifica == 0 && !senzaTabella) {
        c.avvisoQualifica = 1;
        if (!dec(q.data(), tq::TQ_RIFERIMENTO_PRIMO).zero()) {
            std::string descrizione(pds::posto(q.data(), tq::TQ_DESCRIZIONE), 20);
            descrizione.erase(descrizione.find_last_not_of(' ') + 1);
            descrizione.erase(0, std::min(descrizione.find_first_not_of(' '), descrizione.size()));
            char testo[320];
            std::snprintf(testo, sizeof testo,
                          "Alla qualifica del dipendente (codice: %d - %s) non risulta "
                          "associata alcuna tabella identificativo settore.\nOccorre inserire "
                          "detta tabella per il corretto funzionamento della procedura.",
                          pds::intero(q.data(), tq::TQ_CODICE), descrizione.c_str());
            fnMessaggioBusta(0, 0, 0, 12, testo);
        }
    }
}

// 3-4. A negative gross pay carries no contribution base; the contribution and the figures of
// the fund steps start from zero, and so does a manager's solidarity on the work base: the
// managers' step writes it only when it is due, and the withholding takes it in.
void azzeraBasiEContributi(DriverContributi& d) {
    char* busta = d.busta;
    if (dec(busta, bu::BU_TOTALE_LORDO) < Dec{} &&
        Dec::carica(d.ctx->importoConguaglio, 7).zero() && !bustaAggiuntivaSola(busta)) {
        if (!(d.posizione5 && !d.principale && !cv(d.c.secondaCorrezione).zero())) {
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, Dec{});
        }
        setDec(busta, bu::BU_IMPONIBILE_1202, Dec{});
        setDec(busta, bu::BU_MINIMALE_1209, Dec{});
    }
    setDec(busta, bu::BU_RITENUTE_INPS, Dec{});
    setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, Dec{});
    setDec(busta, bu::BU_IMPORTO_DATI_INPS, Dec{});
    setDec(busta, bu::BU_QUOTA_TFR_MESE, Dec{});
    setDec(busta, bu::BU_IMPONIBILE_ALIQUOTA, Dec{});
}

// 5. The new-adjustment data of the payslip.
void preparaNuovoConguaglio(DriverContributi& d) {
    sbPreparaDatiNuovoConguaglio(d.ctx->recordDitta, d.an, d.busta, d.nc,
                                 pds::intero(d.busta, bu::BU_MESE),
                                 pds::intero(d.busta, bu::BU_ANNO));
}

// 8-9. The social-security base, rounded to the euro; then the contractual pay over the absence
// items. A contract that cannot be read leaves the contractual pay at zero and the minimum step
// goes on with the base; only a missing routine of the additional pays stops.
bool imponibilePrevidenziale(DriverContributi& d) {
    char* busta = d.busta;
    const Dec previdenziale = dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, previdenziale);
    if (!(previdenziale > Dec{})) {
        setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, Dec{});
        aggiungiRitenute(d, cv(d.c.importoDaAggiungere));
    }
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, arrotonda(previdenziale, 1));
    if (sbCalcolaRetribuzioneContrattuale(d.ctx) == 1) return false;
    d.copiaImponibile =
        d.c.imponibileSpostato == 'S' ? dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) : Dec{};
    return true;
}

// 10. The productivity bonus's relief amounts and its decontribution (two steps), for a payslip
// with an S record.
void sgraviEDecontribuzionePremio(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    if (ctx->datiSBuste == nullptr) return;
    sbImportiRiduzioneSupplementare(ctx, d.an, ctx->datiSupplementariDipendente, d.busta, d.nc,
                                    ctx->datiSBuste);
    const char* totale = d.c.totaleDecontribuzione;
    sbImponibileDecontribuzionePremi(ctx, d.an, d.busta, ctx->datiSBuste, totale);
    sbFondoPensioneDecontribuzione(ctx, d.an, ctx->datiSupplementariDipendente, d.busta,
                                   ctx->datiSBuste, totale);
}

// 10. The pension-fund share of the payslip and its exemptions, into the payslip and the
// new-adjustment record, with the two exempted-fund totals kept for the TFR steps.
void fondoPensioneEsonerato(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    char* nc = d.nc;
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), SEZIONE_LOG_FONDO_PENSIONE);
    fnCalcolaFondoPensioneEsonerato(
        busta, d.altriDati, d.an, nullptr, pds::posto(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
        pds::posto(busta, bu::BU_CONTRIBUTO_FONDO), pds::posto(nc, ab::AB_NC_FONDO_ESONERATO),
        pds::posto(nc, ab::AB_NC_CONTRIBUTI_ESONERATI),
        pds::posto(nc, ab::AB_NC_CONTRIBUTI_ESONERATI_2), d.totaleFondo1, d.totaleFondo2,
        std::atoi(ctx->codiceDittaTesto), 1, d.c.fondoPensionePrimoGiro == 0 ? 1 : 0, ctx, nc,
        ctx->datiSBuste, 0);
    d.c.fondoPensionePrimoGiro = 1;
}

// 10. Minimums, ceiling, decontributed items, bodies and funds.
bool minimaliMassimaleEFondi(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    sbApplicaMinimaleINPS(ctx, d.altriDati);
    sbMassimaleL335Busta(ctx, d.altriDati, d.eccedenza, d.contributoEccedenza);
    if (sbDecontribuzioneCausali(ctx) != 0) return false;
    sbCalcolaEntiBilateraliBusta(ctx);
    sbCalcolaFondoAssistenziale(ctx);
    sgraviEDecontribuzionePremio(d);
    fondoPensioneEsonerato(d);
    return true;
}

// 11-14. A domestic worker's additional contribution and its refund come with his hourly
// contributions; then the monthly part-time hours of an employee whose hours are declared (only
// a reading this engine does not do yet stops) and the solidarity fund's rate and amount.
bool domesticiOreEFondoSolidarieta(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    const bool domestico = lettera(d.an, dip::DIP_LAVORATORE_DOMESTICO) == 'S';
    if (domestico) {
        setDec(d.nc, ab::AB_NC_RIMBORSO, Dec{});
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_ADDIZIONALE_NASPI);
        setDec(d.nc, ab::AB_NC_IMPORTO_1, Dec{});
    }
    if (d.genere == 'B') sbCalcolaFidalVitall(ctx);
    if (lettera(d.an, dip::DIP_ORE_DICHIARATE) == 'S' &&
        sbCalcolaOreMensiliPartTime(ctx, ctx->recordDitta, d.an, d.busta, d.nc) ==
            ORE_PART_TIME_NON_DISPONIBILE)
        return false;
    sbContributoFondoSolidarietaBusta(ctx);
    return true;
}

// 15. The rates of the payslip.
void aliquoteBusta(DriverContributi& d) {
    ContributiINPSContesto& c = d.c;
    const char* busta = d.busta;
    const bool codiceA = d.ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A';
    if (cv(c.aliquotaTotale).zero())
        std::memcpy(c.aliquotaTotale, pds::posto(busta, bu::BU_ALIQUOTA_2), 7);
    if (cv(c.aliquotaSgravio).zero())
        std::memcpy(c.aliquotaSgravio, pds::posto(busta, bu::BU_ALIQUOTA_SGRAVIO), 7);
    std::memcpy(codiceA ? c.aliquotaDipendenteA : c.aliquotaDipendente,
                pds::posto(busta, bu::BU_ALIQUOTA), 7);
    const Dec aliquotaDipendente = codiceA ? cv(c.aliquotaDipendenteA) : cv(c.aliquotaDipendente);
    d.conAliquote = !cv(c.aliquotaTotale).zero() && !aliquotaDipendente.zero();
    d.conMinimale = !cv(c.minimaleMensile).zero();
}

// 16. Minimum kind '2': the contract's minimum is the base, the contribution is worked on it with
// the sector rows, and the IVS rate reduction follows; nothing more. The driver's answer, or -1
// when the contract's minimum is of another kind.
constexpr int MINIMALE_ALTRO_TIPO = -1;
int minimaleTipo2(DriverContributi& d) {
    if (!(d.c.tipoMinimale == '2' && d.conMinimale)) return MINIMALE_ALTRO_TIPO;
    fnMinimaleConvenzionaleBusta(d.ctx, d.altriDati);
    if (sbCalcolaRiduzioneAliquotaIVS(d.ctx, d.altriDati, d.ctx->datiSBuste) != 0) return 1;
    const Dec w = cv(d.c.minimaleMensile);
    if (bustaAggiuntivaSola(d.busta) && !(dec(d.busta, bu::BU_IMPONIBILE_PREVIDENZIALE) > Dec{}) &&
        (!d.conAliquote || !w.zero()))
        return 0;
    aggiungiRitenute(d, cv(d.c.importoDaAggiungere));
    return 0;
}

// 17-19. The work base W and the contribution on it: the effective-pay minimum of a cooperative's
// member, else W less the excess over the ceiling at the employee's rate, with the excess's own
// contribution and, from 2013, the further rate of the qualification.
bool contributo(DriverContributi& d) {
    char* busta = d.busta;
    ContributiINPSContesto& c = d.c;
    Dec w = dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    if (!dec(busta, bu::BU_IMPONIBILE_RIDOTTO).zero() && !d.conMinimale)
        w = arrotonda(dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO) -
                          dec(busta, bu::BU_IMPONIBILE_RIDOTTO),
                      1);
    if (lettera(d.an, dip::DIP_TIPO_DIPENDENTE) != 'N' &&
        lettera(d.an, dip::DIP_REGIME_COOPERATIVA) != 'N') {
        if (sbMinimaleRetribuzioneEffettiva(d.ctx) != 0) return false;
    } else if (d.conAliquote) {
        const Dec r = dec(busta, bu::BU_ALIQUOTA);
        if (!cv(c.contributoMinimale).zero())
            sv(c.contributoMinimale, percento(cv(c.contributoMinimale), r));
        const Dec a = Dec::carica(d.eccedenza, 7);
        if (!a.zero()) w -= a;
        setDec(busta, bu::BU_RITENUTE_INPS, arrotonda(percento(w, r), 0));
        if (pds::intero(busta, bu::BU_ANNO) > 2012) {
            std::vector<char> q2;
            if (leggiQualificaPeriodo(d.ctx, q2))
                setDec(d.nc, ab::AB_NC_CONTRIBUTO_ULTERIORE_QUALIFICA,
                       percento(w, dec(q2.data(), tq::TQ_ALIQUOTA_ULTERIORE_2013)));
        }
        const Dec b = Dec::carica(d.contributoEccedenza, 7);
        if (!b.zero()) aggiungiRitenute(d, b);
    }
    d.w = w;
    w.salva(d.base, 7);
    return true;
}

// 20-22. The rounding of the totals and the base of the items of subjection 5; the amount the
// pay items add; the minimum's own contribution without a monthly conventional minimum.
void arrotondamentiEAggiunte(DriverContributi& d) {
    char* busta = d.busta;
    ContributiINPSContesto& c = d.c;
    sbArrotondaTotaliBusta(d.ctx);
    if (dec(busta, bu::BU_CONTRIBUTO_AGGIUNTO) > Dec{})
        aggiungiRitenute(d, dec(busta, bu::BU_CONTRIBUTO_AGGIUNTO));
    d.soggette5 = dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_ASSOGGETTAMENTO_5);
    setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI,
           dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) + d.soggette5);
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE,
           dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) + d.soggette5);
    d.conImportoDaAggiungere = !bustaAggiuntivaSola(busta) ||
                               dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) > Dec{} ||
                               (d.conAliquote && d.w.zero());
    if (d.conImportoDaAggiungere) aggiungiRitenute(d, cv(c.importoDaAggiungere));
    if (!d.conMinimale) aggiungiRitenute(d, cv(c.contributoMinimale));
    sv(c.contributoMinimale, Dec{});
    sv(c.rettificaMinimale, Dec{});
}

// 23. Managers: the managers' fund; the payslip keeps the manager's month count and his own
// contribution on the month's base at the rate his qualification names. Any other employee has
// the managers' amounts of the other data cleared.
void dirigenti(DriverContributi& d) {
    if (d.ctx->tabelle.codiceRetribuzioneQualifica[0] == 'D') {
        sbCalcolaFondiDirigenti(d.ctx, d.altriDati);
        pds::setIntero(d.busta, bu::BU_MESI_DIRIGENTE, d.ctx->malattiaFondi.mesiDirigente);
        fnContributoSolidarietaFondo(d.ctx, d.base, pds::posto(d.busta, bu::BU_IMPONIBILE_ALIQUOTA),
                                     nullptr);
        return;
    }
    for (int i = 0; i < 8; ++i) {
        setDec(d.altriDati, ab::AB_BASE_FONDO_DIRIGENTI, Dec{}, i);
        setDec(d.altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, Dec{}, i);
        setDec(d.altriDati, ab::AB_IMPONIBILE_ALIQUOTA, Dec{}, i);
    }
}

// 24-26. A base moved to a later payslip is restored for the rows of the sector's other
// entities, and then moved to zero again.
void righeSettore(DriverContributi& d) {
    char* busta = d.busta;
    if (d.c.imponibileSpostato == 'S' && dec(busta, bu::BU_ALIQUOTA).zero() &&
        dec(busta, bu::BU_ALIQUOTA_2).zero() &&
        dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE).zero() && !d.copiaImponibile.zero()) {
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, d.copiaImponibile + d.soggette5);
        d.baseAzzerata = true;
    }
    sbCalcolaRigheContributiSettore(d.ctx, d.altriDati);
    if (d.baseAzzerata) {
        setDec(d.altriDati, ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO, Dec{});
        (-dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE))
            .salva(d.ctx->valutazione.baseContributivaNegativa, 7);
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, Dec{});
    }
}

// 27-28. The additional IVS contribution of the month, and on the corrected base; the sector
// rates of the decontribution; the additional contribution and the manager's solidarity join the
// withholding, the productivity bonus's relief leaves it.
void contributoAggiuntivo(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    sbContributoAggiuntivoMensile(ctx);
    if (!cv(d.c.secondaCorrezione).zero()) sbContributoAggiuntivoCorretto(ctx);
    if (ctx->datiSBuste != nullptr)
        sbAliquoteDecontribuzionePremi(ctx, d.an, busta, d.altriDati, d.nc, ctx->datiSBuste,
                                       d.c.totaleDecontribuzione);
    const Dec sgravioPremio =
        ctx->datiSBuste != nullptr ? dec(ctx->datiSBuste, pds::sbuste::SB_IMPORTO_1) : Dec{};
    aggiungiRitenute(d, dec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE) +
                            dec(busta, bu::BU_IMPONIBILE_ALIQUOTA) - sgravioPremio);
}

// 29-30. The totals rounded again, the TFR on the wage-supplement hours and the payslip's TFR
// after the net pay (a general table that cannot be read leaves the TFR as it stands); a gross
// pay not above zero carries no base.
void nettoETfr(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    sbArrotondaTotaliBusta(ctx);
    sbQuotaTfrOreCig(ctx, d.altriDati);
    sbCalcolaTFRBusta(ctx, d.altriDati, d.totaleFondo1);
    if (!(dec(busta, bu::BU_TOTALE_LORDO) > Dec{}) &&
        Dec::carica(ctx->importoConguaglio, 7).zero() && !bustaAggiuntivaSola(busta)) {
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, Dec{});
        setDec(busta, bu::BU_IMPONIBILE_1202, Dec{});
    }
}

// 31-35. The relief's monthly maximum quota; at year end the TFR net of the year's pension-fund
// share; the supplementary pension funds of a payslip that carries the fund key; at year end the
// COMIAN item of the month's previous payslip and the company's yearly minimum (taking the item
// off a stored payslip means computing that payslip again: without that routine a payslip whose
// previous one holds the item stops by its name); the monthly severance quotas.
bool fondiPensioneEQuote(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    sbCalcolaQuotaMensileMassima(ctx);
    const bool fineAnno = (d.genere == 'B' && pds::intero(busta, bu::BU_MESE) == 12) ||
                          lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    if (fineAnno &&
        sbCalcolaNettoTFRFondoPensione(ctx, d.altriDati, d.totaleFondo1, d.totaleFondo2) != 0)
        return false;
    if (pds::intero(busta, bu::BU_CODICE_FONDO) != 0 &&
        pds::intero(busta, bu::BU_SOTTOCODICE_FONDO) != 0)
        sbCalcolaContributiFondiPensione(ctx, d.altriDati);
    if (fineAnno) {
        if (sbEliminaCausaleBustaPrecedente(ctx, "COMIAN") != 0) return false;
        sbContributoMinimoAnnuoFondo(ctx, ctx->recordDitta, d.an, busta);
    }
    if (lettera(busta, bu::BU_FLAG_CALCOLO) != 'N' && sbCalcolaQuIR(ctx) != 0) return false;
    return true;
}

// 36-37. The net of the treasury and fund shares; the NASpI additional contribution of a
// fixed-term employee, its renewal increment and its refund, into the new-adjustment data.
void quotaTfrEAddizionaleNaspi(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    char* nc = d.nc;
    const Dec netto = dec(busta, bu::BU_DIVISORE_QUOTE) - dec(busta, bu::BU_TESORERIA_1) -
                      dec(busta, bu::BU_TESORERIA_2) - dec(nc, ab::AB_QUOTA_TFR_1) -
                      dec(nc, ab::AB_QUOTA_TFR_2);
    setDec(busta, bu::BU_QUOTA_TFR_MESE, std::max(netto, Dec{}));
    if (ctx->modoCalcolo != 2)
        sbContributoAddizionaleNASpI(
            busta, ctx->anagraficaDipendente, nc, pds::posto(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
            pds::posto(nc, ab::AB_NC_IMPORTO_1), pds::posto(nc, ab::AB_NC_RIMBORSO),
            pds::posto(nc, ab::AB_NC_IMPORTO_2), 0, ctx->modoCalcolo == 1 ? 1 : 0,
            &d.c.avvisoGiovaniNaspi, std::atoi(ctx->codiceDittaTesto), &d.c.avvisoLetteraNaspi);
}

// 38. The reductions and reliefs of the employee's contributions, the solidarity fund settled
// over months with its settlement item, and the 2022 one-off indemnity (without messages).
// The reduction items are set again here, after the withholding took in the ones the pay items
// held when they were valued: the withholding follows the items as they end, so that the month's
// reduction lowers it in the same calculation, and once.
bool riduzioniEsoneri(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    const Dec riduzioniValutate = quotaRitenuteRiduzioniIVS(ctx);
    if (sbCalcolaRiduzioneAliquotaIVS(ctx, d.altriDati, ctx->datiSBuste) != 0) return false;
    std::memset(d.riduzioneMese, 0, sizeof d.riduzioneMese);
    sbRiduzione50Mese(ctx, ctx->recordDitta, d.an, busta, d.altriDati, d.riduzioneMese);
    if (sbArretratiRiduzione50(ctx, ctx->recordDitta, d.an, busta, d.altriDati) != 0) return false;
    if (lettera(busta, bu::BU_FLAG_CALCOLO) != 'N' &&
        sbImponibileSgravi(ctx, d.an, ctx->datiSupplementariDipendente, busta, d.riduzioneMese) !=
            0)
        return false;
    sbRiduzioneACapienza(ctx, d.an, busta, d.nc);
    if (sbRecuperoDifferenzeEsonero2022(ctx, busta) != 0) return false;
    if (sbImponibileFondoSolidarietaRapporti(ctx) != 0) return false;
    fnIndennitaUnaTantumINDEN2(ctx, busta, ctx->anagraficaDipendente, ctx->recordDitta, 0);
    if (sbRigheFondoSolidarieta(ctx) != 0) return false;
    if (d.conImportoDaAggiungere)
        aggiungiRitenute(d, quotaRitenuteRiduzioniIVS(ctx) - riduzioniValutate);
    return true;
}

}  // namespace

int sbCalcolaContributiINPS(CalcoloBustaContext* ctx, char* altriDati) {
    sbCaricaValoriContributiINPS(ctx);
    DriverContributi d(ctx, altriDati);
    // The amount the pay items add to the withholding: the valuation's total of the items of
    // contribution subjection '7', where the IVS reduction items stand with the sign changed.
    sv(d.c.importoDaAggiungere, Dec::carica(ctx->valutazione.totaleAssoggettamento7, 7));
    // 1. The employee's relief, with its message once.
    if (d.c.avvisoSgravio == 0) sbVerificaSgravioDipendente(ctx);
    avvisiQualifica(d);
    d.genere = lettera(d.busta, bu::BU_GENERE);
    d.principale = d.genere == 'B' && pds::intero(d.busta, bu::BU_NUMERO) == 0;
    d.posizione5 = lettera(d.busta, bu::BU_STATO_RAPPORTO) == '5';
    azzeraBasiEContributi(d);
    preparaNuovoConguaglio(d);
    // 6. Only the main payslip of position 5 is computed here.
    if (d.posizione5 && d.principale) return 0;
    if (!imponibilePrevidenziale(d) || !minimaliMassimaleEFondi(d) ||
        !domesticiOreEFondoSolidarieta(d))
        return 1;
    aliquoteBusta(d);
    if (const int tipo2 = minimaleTipo2(d); tipo2 != MINIMALE_ALTRO_TIPO) return tipo2;
    if (!contributo(d)) return 1;
    arrotondamentiEAggiunte(d);
    dirigenti(d);
    righeSettore(d);
    contributoAggiuntivo(d);
    nettoETfr(d);
    if (!fondiPensioneEQuote(d)) return 1;
    quotaTfrEAddizionaleNaspi(d);
    return riduzioniEsoneri(d) ? 0 : 1;
}

int passoCalcolaContributiINPS(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti) {
    return sbCalcolaContributiINPS(
        ctx, argomenti.altriDati != nullptr ? argomenti.altriDati : ctx->altriDatiBusta);
}

}  // namespace kal::payslip
