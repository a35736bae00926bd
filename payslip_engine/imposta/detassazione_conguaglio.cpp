#include "payslip_engine/imposta/detassazione_conguaglio.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/fonti_detassazione.hpp"
#include "payslip_engine/imposta/imponibili_rapporti_precedenti.hpp"
#include "payslip_engine/imposta/tassazione_produttivita.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/base/testi.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/aliquota_detassazione.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace lf = labor::files;

constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";
constexpr int DIMENSIONE_CAUSA = 32;
// The calculation-log fields of the payslip's detaxed amounts and of its ceiling, and of the
// change of its IRPEF base.
constexpr int LOG_DETASSABILE = 13, LOG_LIMITE = 26, LOG_IMPONIBILE_IRPEF = 1;

bool cessazione(const char* b) {
    return pds::lettera(b, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
}

// The year of the substitute tax: the previous one for the deferred adjustment of January or
// February, or for a payslip of adjustment kind 5.
int annoRiferimento(const CalcoloBustaContext* ctx, const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool differito =
        (mese == 1 || mese == 2) && mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    return differito || pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5 ? anno - 1 : anno;
}

// From July 2008, when the reduced taxation of productivity pay began.
bool daLuglio2008(const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    return anno > 2008 || (anno == 2008 && pds::intero(busta, bu::BU_MESE) >= 7);
}

// The payslip joins the year's figures by its own amounts: its adjustment settles the whole
// month (company option 'N', adjustment option '3', a termination, or the additional payslip of
// option 'T' that carries the adjustment).
bool bustaPropria(const CalcoloBustaContext* ctx, const char* busta) {
    return pds::lettera(ctx->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE) == 'N' ||
           pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2) == '3' || cessazione(busta) ||
           (pds::lettera(busta, bu::BU_GENERE) == 'A' &&
            pds::lettera(busta, bu::BU_BASE_N) == 'T' &&
            pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C');
}

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}
LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The figures of one computation: the records of the year and the totals of its sources.
struct Anno {
    CalcoloBustaContext* ctx;
    char* busta;
    char* altri;
    char* r;
    int colonna;
    Anno(CalcoloBustaContext* c, char* b, char* ad, char* nc, int col)
        : ctx(c), busta(b), altri(ad), r(nc), colonna(col) {}
    std::vector<char> sd = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> numerica = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> datiC = std::vector<char>(DIMENSIONE_RECORD, '\0');
    bool conAliquota = false;
    Dec aliquota{};
    Dec pt{}, px{}, st{}, sx{}, at{}, ax{};

    Dec sdv(const pds::Campo& c) const { return pds::dec(sd.data(), c); }
    Dec dcv(const pds::Campo& c) const { return pds::dec(datiC.data(), c); }
    Dec rv(const pds::Campo& c) const { return pds::dec(r, c); }
    Dec adv(const pds::Campo& c) const { return pds::dec(altri, c); }
    void rset(const pds::Campo& c, Dec v) { pds::setDec(r, c, v); }
    void radd(const pds::Campo& c, Dec v) { pds::setDec(r, c, rv(c) + v); }
    // The amount at the year's rate, rounded; without a rate it stays as it is.
    Dec imposta(Dec importo) const {
        return conAliquota ? arrotonda(perc(importo, aliquota), 0) : importo;
    }

    // The year's substitute-tax taxable amount (new adjustment 1097) changed by an amount,
    // logged with its description under the taxable-income column.
    void imponibileAnno(Dec importo, const char* descrizione, bool togli = false) {
        char x[7];
        importo.salva(x, 7);
        const LogCalcoliArg campo = campoLog(ab::AB_NC_IMPONIBILE_CONGUAGLIO);
        if (togli)
            meno_dec_log(ctx, colonna, "", r, campo, x, testoLog(descrizione), r, campo);
        else
            piu_dec_log(ctx, colonna, "", r, campo, x, testoLog(descrizione), r, campo);
    }
    // The same with a field of the other data as the operand.
    void imponibileAnnoDaAltriDati(const pds::Campo& c) {
        const LogCalcoliArg campo = campoLog(ab::AB_NC_IMPONIBILE_CONGUAGLIO);
        piu_dec_log(ctx, colonna, "", r, campo, altri, campoLog(c), r, campo);
    }
};

// The residual amount of the data C under the substitute tax, with its tax among the year's
// withholdings.
void residuoDatiC(Anno& a) {
    const Dec residuo = a.dcv(dc::DC_RESIDUO_TSRESG);
    if (residuo.zero()) return;
    char x[7];
    scrivi(x, residuo);
    sbRigaCausaleTSRESG(a.ctx, x, '2');
    a.rset(ab::AB_NC_IMPORTO_TSRESG, residuo);
    a.rset(ab::AB_NC_IMPOSTA_TSRESG, a.dcv(dc::DC_IMPOSTA_RESIDUO_TSRESG));
    a.radd(ab::AB_NC_RITENUTE_ANNUE, a.rv(ab::AB_NC_IMPOSTA_TSRESG));
}

// The residual amount of the data C beyond what the year's taxable amount `usato` leaves of the
// room, after a year without the substitute tax on the payslip.
void codaResiduoDatiC(Anno& a, Dec spazio) {
    const Dec residuo = a.dcv(dc::DC_RESIDUO_TSRESG);
    if (residuo.zero()) return;
    const Dec d = residuo - (spazio - a.rv(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO));
    char x[7];
    if (d.segno() <= 0) {
        scrivi(x, Dec{});
        sbRigaCausaleTSRESG(a.ctx, x, '2');
        return;
    }
    scrivi(x, d);
    sbRigaCausaleTSRESG(a.ctx, x, '2');
    a.rset(ab::AB_NC_IMPORTO_TSRESG, d);
    const Dec impostaResiduo = a.imposta(d);
    a.rset(ab::AB_NC_IMPOSTA_TSRESG, impostaResiduo);
    const Dec impostaBusta = a.adv(ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA);
    if (impostaBusta > impostaResiduo) {
        pds::setDec(a.altri, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA,
                    impostaBusta - impostaResiduo);
        pds::setDec(a.busta, bu::BU_NETTO_LIRE,
                    pds::dec(a.busta, bu::BU_NETTO_LIRE) + impostaResiduo);
        a.radd(ab::AB_NC_NETTO, impostaResiduo);
        return;
    }
    const Dec d3 = impostaResiduo - impostaBusta;
    const Dec dovuta = a.rv(ab::AB_NC_IMPOSTA_SOSTITUTIVA_CONGUAGLIO);
    if (dovuta > d3)
        a.rset(ab::AB_NC_IMPOSTA_SOSTITUTIVA_CONGUAGLIO, dovuta - d3);
    else
        a.radd(ab::AB_NC_RITENUTE_ANNUE, d3 - dovuta);
}

// The substitute tax applies to the year: the whole numeric figure, the earlier employments and
// the month's payslips are taken, within the room. 1 when the year's payslips cannot be counted.
int applicata(Anno& a, bool propria, Dec spazio) {
    const Dec numerico = a.sdv(da::DA_IMPONIBILE_SOSTITUTIVA) +
                         a.sdv(da::DA_IMPONIBILE_SOSTITUTIVA_DIC_PREC) -
                         a.dcv(dc::DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE) -
                         a.dcv(dc::DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE_PREC);
    const Dec impostaNumerica = a.sdv(da::DA_IMPOSTA_SOSTITUTIVA) +
                                a.sdv(da::DA_IMPOSTA_SOSTITUTIVA_DIC_PREC) -
                                a.sdv(da::DA_IMPOSTA_SOSTITUTIVA_DA_DETRARRE) -
                                a.dcv(dc::DC_IMPOSTA_SOSTITUTIVA_NON_PAGATE_PREC);
    const Dec ulteriore =
        a.sdv(da::DA_PRODUTTIVITA_ULTERIORE) + a.sdv(da::DA_PRODUTTIVITA_ULTERIORE_DIC_PREC) -
        a.dcv(dc::DC_PRODUTTIVITA_NON_PAGATE) - a.dcv(dc::DC_PRODUTTIVITA_NON_PAGATE_PREC);
    a.imponibileAnno(numerico, "Imponibile IRPEF 10% numerica");
    a.imponibileAnno(a.pt, "Imponibile IRPEF 10% altre aziende numerica");
    a.imponibileAnno(a.st, "Imponibile IRPEF 10% altre aziende numerica - Riass. stessa scheda");
    a.imponibileAnno(a.at, "Imponibile IRPEF 10% buste aggiuntive");
    a.radd(ab::AB_NC_RITENUTE_ANNUE, impostaNumerica + a.px + a.ax);
    residuoDatiC(a);
    const Dec propriaUlteriore = propria ? a.adv(ab::AB_PRODUTTIVITA_ORDINARIA) : Dec{};
    Dec n = numerico;
    if (n >= spazio) {
        a.rset(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_LIMITE, spazio);
    } else {
        n += propriaUlteriore + ulteriore;
        a.rset(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_LIMITE, std::min(n, spazio));
    }
    a.radd(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_LIMITE, a.pt + a.at);
    if (a.rv(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_LIMITE) >= spazio) return 0;
    char stanza[7], buste[7];
    scrivi(stanza, spazio - propriaUlteriore);
    if (fnImponibileDetassazioneBusteAnno(a.ctx, a.busta, buste, nullptr, stanza) != 0) return 1;
    n -= propriaUlteriore;
    a.radd(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_LIMITE, leggi(buste) - n);
    return 0;
}

// The substitute tax was refused on this payslip: the numeric figure beyond the room goes back
// to ordinary taxation, with its substitute tax among the year's withholdings.
void rifiutata(Anno& a, bool propria, Dec spazio) {
    const Dec numerico = a.sdv(da::DA_IMPONIBILE_SOSTITUTIVA) +
                         a.sdv(da::DA_IMPONIBILE_SOSTITUTIVA_DIC_PREC) -
                         a.dcv(dc::DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE) -
                         a.dcv(dc::DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE_PREC);
    const Dec ulteriore =
        a.sdv(da::DA_PRODUTTIVITA_ULTERIORE) + a.sdv(da::DA_PRODUTTIVITA_ULTERIORE_DIC_PREC) -
        a.dcv(dc::DC_PRODUTTIVITA_NON_PAGATE) - a.dcv(dc::DC_PRODUTTIVITA_NON_PAGATE_PREC);
    const Dec propriaDetassata = propria ? a.adv(ab::AB_IMPONIBILE_IRPEF_L208) : Dec{};
    Dec t1 = numerico;
    if (t1 >= spazio) {
        const Dec oltre = t1 - spazio;
        a.imponibileAnno(oltre, "Storno Imponibile 10%");
        a.radd(ab::AB_NC_RITENUTE_ANNUE, a.imposta(oltre));
        t1 = spazio;
        const Dec residuo = a.dcv(dc::DC_RESIDUO_TSRESG);
        if (!residuo.zero()) {
            char x[7];
            scrivi(x, residuo.segno() > 0 ? residuo : Dec{});
            sbRigaCausaleTSRESG(a.ctx, x, '2');
            if (residuo.segno() > 0) {
                a.rset(ab::AB_NC_IMPORTO_TSRESG, residuo);
                a.rset(ab::AB_NC_IMPOSTA_TSRESG, a.imposta(residuo));
                a.radd(ab::AB_NC_RITENUTE_ANNUE, a.rv(ab::AB_NC_IMPOSTA_TSRESG));
            }
        }
    } else {
        Dec x = t1 + propriaDetassata;
        if (x < spazio && !(a.sdv(da::DA_PRODUTTIVITA_ULTERIORE).zero() &&
                            a.sdv(da::DA_PRODUTTIVITA_ULTERIORE_DIC_PREC).zero())) {
            x = std::min(spazio - x, ulteriore);
            a.rset(ab::AB_NC_IMPOSTA_SOSTITUTIVA_CONGUAGLIO, a.imposta(x));
            a.rset(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO, x);
            a.imponibileAnno(x, "Imponibile IRPEF 10% numerica", true);
        }
    }
    a.radd(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO, t1 + propriaDetassata + a.pt + a.at);
    a.imponibileAnnoDaAltriDati(ab::AB_IMPONIBILE_SOSTITUTIVA_RIPRESO_1);
    a.imponibileAnnoDaAltriDati(ab::AB_IMPONIBILE_SOSTITUTIVA_RIPRESO_2);
    a.radd(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO,
           -(a.adv(ab::AB_IMPONIBILE_SOSTITUTIVA_RIPRESO_1) +
             a.adv(ab::AB_IMPONIBILE_SOSTITUTIVA_RIPRESO_2)));
    a.radd(ab::AB_NC_RITENUTE_ANNUE, a.adv(ab::AB_IMPOSTA_SOSTITUTIVA_RIFIUTATA_1) +
                                         a.adv(ab::AB_IMPOSTA_SOSTITUTIVA_RIFIUTATA_2));
    codaResiduoDatiC(a, spazio);
}

// Neither applied nor refused on the payslip: the year's payslips are counted again within the
// room, the tax still due is what they owe beyond what the numeric figures withheld, and what
// the numeric figures detaxed beyond them goes back to ordinary taxation. 1 when the year's
// payslips cannot be counted.
int ricontata(Anno& a, bool propria, Dec spazio) {
    char stanza[7], imponibile[7], imposta[7];
    scrivi(stanza, spazio);
    if (fnImponibileDetassazioneBusteAnno(a.ctx, a.busta, imponibile, imposta, stanza) != 0)
        return 1;
    Dec x = leggi(imponibile);
    const bool mese =
        annoRiferimento(a.ctx, a.busta) == pds::intero(a.busta, bu::BU_ANNO) &&
        (pds::lettera(a.ctx->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE) == 'N' ||
         pds::lettera(a.busta, bu::BU_LETTERA_CONGUAGLIO_2) == '3' || cessazione(a.busta) ||
         (pds::lettera(a.busta, bu::BU_GENERE) == 'A' &&
          pds::lettera(a.busta, bu::BU_BASE_N) == 'T' &&
          pds::lettera(a.busta, bu::BU_CONGUAGLIO_FISCALE) == 'C'));
    if (mese) {
        char finora[7];
        scrivi(finora, x);
        sbLimitaImponibileDetassazioneBusta(a.ctx, a.busta, a.altri, 0, finora, stanza);
        if (pds::lettera(a.busta, bu::BU_NON_PAGATA) != 'S')
            x += a.adv(ab::AB_IMPONIBILE_IRPEF_L208);
    }
    x = std::min(x, spazio);
    Dec dovuta = leggi(imposta) - a.sdv(da::DA_IMPOSTA_SOSTITUTIVA) -
                 a.sdv(da::DA_IMPOSTA_SOSTITUTIVA_DIC_PREC) +
                 a.sdv(da::DA_IMPOSTA_SOSTITUTIVA_DA_DETRARRE) +
                 a.dcv(dc::DC_IMPOSTA_SOSTITUTIVA_NON_PAGATE_PREC) - a.sx;
    if (dovuta.segno() < 0) {
        a.radd(ab::AB_NC_RITENUTE_ANNUE, -dovuta);
        dovuta = Dec{};
    }
    a.rset(ab::AB_NC_IMPOSTA_SOSTITUTIVA_CONGUAGLIO, dovuta);
    a.rset(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO, x);
    if (propria) x -= a.adv(ab::AB_IMPONIBILE_IRPEF_L208);
    x = x - a.sdv(da::DA_IMPONIBILE_SOSTITUTIVA) - a.sdv(da::DA_IMPONIBILE_SOSTITUTIVA_DIC_PREC) +
        a.dcv(dc::DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE) +
        a.dcv(dc::DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE_PREC);
    a.imponibileAnno(x, "Imponibile IRPEF 10% numerica", true);
    a.imponibileAnno(a.st, "Imponibile IRPEF 10% altre aziende numerica - Riass. stessa scheda");
    a.radd(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO, a.pt + a.at);
    codaResiduoDatiC(a, spazio);
    return 0;
}

// Not entitled to the reduced taxation: the numeric figures of the year stay as they are.
void nonAvente(Anno& a) {
    a.imponibileAnno(a.sdv(da::DA_IMPONIBILE_SOSTITUTIVA), "Imponibile IRPEF 10% numerica");
    a.imponibileAnno(a.sdv(da::DA_IMPONIBILE_SOSTITUTIVA_DIC_PREC),
                     "Emol.non cong. - Dic.Pre. - Imp.IRPEF 10%");
    a.imponibileAnno(a.at, "Imponibile IRPEF 10% buste aggiuntive");
    a.imponibileAnno(a.st, "Imponibile IRPEF 10% altre aziende numerica - Riass. stessa scheda");
    a.imponibileAnno(a.dcv(dc::DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE),
                     "Busta non pagata - Imponibile fiscale 10%", true);
    a.imponibileAnno(a.dcv(dc::DC_IMPONIBILE_SOSTITUTIVA_NON_PAGATE_PREC),
                     "Emol. non cong. precedente - Buste non pag. Imponibile fiscale 10%", true);
    a.radd(ab::AB_NC_RITENUTE_ANNUE, a.sdv(da::DA_IMPOSTA_SOSTITUTIVA) +
                                         a.sdv(da::DA_IMPOSTA_SOSTITUTIVA_DIC_PREC) + a.ax + a.sx -
                                         a.sdv(da::DA_IMPOSTA_SOSTITUTIVA_DA_DETRARRE) -
                                         a.dcv(dc::DC_IMPOSTA_SOSTITUTIVA_NON_PAGATE_PREC));
    residuoDatiC(a);
}

// Reads the supplementary data, the numeric sheet and the data C of the year.
bool leggiAnno(const char* busta, int anno, std::vector<char>& sd, std::vector<char>& numerica,
               std::vector<char>* datiC) {
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    return lf::fnLAVAccessoDatiSupplementariDipendentiW32(sd.data(), anno, dipendente, 1, 1) == 0 &&
           lf::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, dipendente, 1, 1) == 0 &&
           (datiC == nullptr || lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                                    datiC->data(), anno, dipendente, 1, 1) == 0);
}

// The payslip's own amounts back to ordinary taxation: its taxable income, the working base and
// its net pay take them, the new-adjustment record the tax given back (`segno` -1 takes them off
// again).
void inTassazioneOrdinaria(CalcoloBustaContext* ctx, char* busta, char* altri, int segno) {
    const LogCalcoliArg base = campoLog(bu::BU_IMPONIBILE_IRPEF);
    const Dec detassato = pds::dec(altri, ab::AB_IMPONIBILE_IRPEF_L208);
    const Dec imposta = pds::dec(altri, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA);
    if (segno > 0)
        piu_dec_log(ctx, LOG_IMPONIBILE_IRPEF, "", busta, base, altri,
                    campoLog(ab::AB_IMPONIBILE_IRPEF_L208), busta, base);
    else
        meno_dec_log(ctx, LOG_IMPONIBILE_IRPEF, "", busta, base, altri,
                     campoLog(ab::AB_IMPONIBILE_IRPEF_L208), busta, base);
    const Dec s = Dec::daIntero(segno);
    aggiungi(ctx->imposta.imponibileIRPEFCalcolo, detassato * s);
    pds::setDec(busta, bu::BU_NETTO_LIRE, pds::dec(busta, bu::BU_NETTO_LIRE) + imposta * s);
    pds::setDec(ctx->datiNuovoConguaglio, ab::AB_NC_NETTO,
                pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_NETTO) + imposta * s);
}

}  // namespace

int fnLimiteRedditoDetassazione(int anno) {
    return anno < 2017 ? 50000 : 80000;
}

void sbRigaCausaleTSRESG(CalcoloBustaContext* ctx, const char* importo, char tipo) {
    const Dec valore = leggi(importo);
    if (valore.zero()) {
        bool tolta = false;
        for (int n = riga_causale::NUMERO_RIGHE - 1; n >= 0; --n) {
            if (codiceRiga(ctx, n) == 0) continue;
            const char* r = riga(ctx, n);
            if (personalizzazione(r, "TSRESG") &&
                pds::lettera(r, rcb::RCB_CODICE_FISCALE) == tipo) {
                fnEliminaRigaCausale(ctx, n);
                tolta = true;
            }
        }
        if (tolta) sbCompattaRigheCausali(ctx);
        return;
    }
    int n = -1;
    if (fnInserisciCausalePersonalizzazioneCampo(ctx, "TSRESG", &n, 6, ca::CA_CODICE_FISCALE.offset,
                                                 tipo) == 0 ||
        n < 0 || n >= riga_causale::NUMERO_RIGHE)
        return;
    char* r = riga(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    Dec percentuale;
    const bool letta = labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, DIMENSIONE_CAUSA,
                                                           ARCHIVIO_CAUSA, definizione, 1) == 1;
    if (letta) percentuale = pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    if (letta) pds::setDec(r, rcb::RCB_PERCENTUALE, percentuale);
    percentuale = pds::dec(r, rcb::RCB_PERCENTUALE);
    Dec a = arrotonda(percentuale.zero() ? valore : perc(valore, percentuale), 0);
    if (pds::lettera(r, rcb::RCB_SEGNO) == '-') a = -a;
    pds::setDec(r, rcb::RCB_IMPORTO, a);
    if (tipo == '2') sbSegnaArretratiAnniPrecedenti(ctx, definizione);
}

void sbSegnaArretratiAnniPrecedenti(CalcoloBustaContext* ctx, const char* definizione) {
    char* busta = ctx->recordBusta;
    if (pds::intero(busta, bu::BU_ANNO_RIFERIMENTO_VOCI) == 0) {
        const int anno = pds::intero(busta, bu::BU_ANNO);
        pds::setIntero(busta, bu::BU_ANNO_RIFERIMENTO_VOCI,
                       anno <= 1999   ? 1997
                       : anno <= 2002 ? 1998
                       : anno <= 2004 ? 2002
                                      : anno);
    }
    const char arretrati = pds::lettera(busta, bu::BU_ARRETRATI_ANNI_PRECEDENTI);
    if ((arretrati == ' ' || arretrati == '\0') &&
        pds::lettera(definizione, ca::CA_CODICE_FISCALE) == '2')
        pds::setLettera(busta, bu::BU_ARRETRATI_ANNI_PRECEDENTI, 'S');
}

void sbLimitaImponibileDetassazioneBusta(CalcoloBustaContext* ctx, char* busta, char* altriDati,
                                         int comeDato, const char* imponibileFinora,
                                         const char* spazio) {
    const Dec finora = leggi(imponibileFinora);
    const Dec stanza = leggi(spazio);
    const auto cancellaLog = [&] {
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_DETASSABILE);
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_LIMITE);
    };
    if (finora >= stanza) {
        inTassazioneOrdinaria(ctx, busta, altriDati, 1);
        pds::setDec(altriDati, ab::AB_IMPONIBILE_IRPEF_L208, Dec{});
        pds::setDec(altriDati, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA, Dec{});
        cancellaLog();
        return;
    }
    const Dec x =
        comeDato != 0 ? finora : pds::dec(altriDati, ab::AB_IMPONIBILE_IRPEF_L208) + finora;
    if (x < stanza) return;
    cancellaLog();
    char w[7];
    meno_dec_log(ctx, LOG_DETASSABILE, "", spazio, testoLog("Limite detassabile annuo"),
                 imponibileFinora, testoLog("Imponibile 10% buste precedenti non aggiornate"), w,
                 testoLog(""));
    inTassazioneOrdinaria(ctx, busta, altriDati, 1);
    pds::setDec(altriDati, ab::AB_IMPONIBILE_IRPEF_L208, leggi(w));
    char aliquota[7];
    if (labor::svc5::fnGetAliquotaDetassazioneW32(pds::intero(busta, bu::BU_ANNO), aliquota) == 1)
        pds::setDec(altriDati, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA,
                    arrotonda(perc(leggi(w), leggi(aliquota)), 0));
    else
        pds::setDec(altriDati, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA, leggi(w));
    inTassazioneOrdinaria(ctx, busta, altriDati, -1);
}

void sbControlloRedditoAnnoPrecedenteDetassazione(CalcoloBustaContext* ctx, int conguaglioAttivo) {
    char* busta = ctx->recordBusta;
    if (!daLuglio2008(busta) || conguaglioAttivo == 0) return;
    const int anno = annoRiferimento(ctx, busta);
    std::vector<char> sd(DIMENSIONE_RECORD, '\0'), numerica(DIMENSIONE_RECORD, '\0'),
        datiC(DIMENSIONE_RECORD, '\0');
    if (!leggiAnno(busta, anno, sd, numerica, &datiC)) return;
    if (pds::lettera(ctx->anagraficaDipendente, di::DIP_RECUPERI_L) != 'S' ||
        pds::lettera(busta, bu::BU_AVVISO_REDDITO_PRODUTTIVITA) == 'X')
        return;
    if (!leggiAnno(busta, anno - 1, sd, numerica, nullptr)) return;
    const Dec reddito = pds::dec(numerica.data(), pds::numerica::NU_REDDITO_DETRAZIONI) +
                        pds::dec(sd.data(), da::DA_IMPONIBILE_SOSTITUTIVA);
    const int limite = fnLimiteRedditoDetassazione(anno);
    if (reddito <= Dec::daIntero(limite)) return;
    char numero[16];
    std::snprintf(numero, sizeof numero, "%12s", Dec::daIntero(limite).testo(2).c_str());
    base::FormatStr(numero, 5, 12, 2);
    std::string_view valore(numero);
    valore.remove_prefix(std::min(valore.find_first_not_of(' '), valore.size()));
    const std::string testo =
        "Ai fini dell'applicazione della tassazione agevolata riferimento L. 208/15, il reddito "
        "imponibile dell'anno precedente \xE8 superiore al limite fissato per l'anno in corso (" +
        std::string(valore) +
        ").\nPertanto si consiglia di deselezionare la casella \"Avente diritto\" all'interno "
        "della scheda anagrafica per disattivarne l'applicazione.";
    fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
    pds::setLettera(busta, bu::BU_AVVISO_REDDITO_PRODUTTIVITA, 'X');
}

int sbImponibileDetassazioneAnnuo(CalcoloBustaContext* ctx, char* altriDati, char* conguaglio,
                                  int conguaglioAttivo) {
    char* busta = ctx->recordBusta;
    for (const pds::Campo* c :
         {&ab::AB_NC_IMPONIBILE_SOSTITUTIVA_LIMITE, &ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO,
          &ab::AB_NC_IMPOSTA_SOSTITUTIVA_CONGUAGLIO})
        pds::setDec(conguaglio, *c, Dec{});
    if (!daLuglio2008(busta) || conguaglioAttivo == 0) return 0;
    char colonna = 'Q';
    fnColonnaProgressiviPerCessazione(ctx, &colonna);
    Anno a{ctx, busta, altriDati, conguaglio, static_cast<unsigned char>(colonna)};
    const int anno = annoRiferimento(ctx, busta);
    const bool annoBusta = anno == pds::intero(busta, bu::BU_ANNO);
    const bool propria =
        annoBusta && pds::lettera(busta, bu::BU_NON_PAGATA) != 'S' && bustaPropria(ctx, busta);
    int esito = 0;
    if (leggiAnno(busta, anno, a.sd, a.numerica, &a.datiC)) {
        // The previous December's figures of 2011 come from that December's payslips.
        if (anno == 2011) sbEmolumentiDicembrePrecedente2011(ctx, a.sd.data());
        char aliquota[7];
        a.conAliquota = labor::svc5::fnGetAliquotaDetassazioneW32(anno, aliquota) == 1;
        a.aliquota = leggi(aliquota);
        char pt[7], px[7], st[7] = {}, sx[7] = {}, at[7], ax[7];
        scrivi(st, Dec{});
        scrivi(sx, Dec{});
        fnLeggiImponibiliDipPrec(a.numerica.data(), pds::intero(ctx->recordDitta, dt::DT_DITTA),
                                 altriDati, {pt, px, st, sx});
        sbImponibileDetassazioneBusteAggiuntiveMese(busta, at, ax);
        a.pt = leggi(pt);
        a.px = leggi(px);
        a.st = leggi(st);
        a.sx = leggi(sx);
        a.at = leggi(at);
        a.ax = leggi(ax);
        const char* m = ctx->anagraficaDipendente;
        if (pds::lettera(m, di::DIP_RECUPERI_L) != 'S') {
            nonAvente(a);
        } else {
            const Dec spazio =
                fnLimiteDetassabileAnno(
                    anno, pds::lettera(m, di::DIP_LIMITE_PRODUTTIVITA_AUMENTATO) == 'S',
                    pds::lettera(m, di::DIP_FLAG_1617) == 'S') -
                a.pt - a.at;
            bool applica = false;
            if (!annoBusta) {
                std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
                applica = lf::fnLAVAccessoAnagraficaDipendentiW32(
                              anagrafica.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), 1,
                              0) == 0 &&
                          pds::lettera(anagrafica.data(),
                                       di::DIP_TASSAZIONE_ORDINARIA_PRODUTTIVITA) == 'S';
            } else {
                applica = pds::lettera(altriDati, ab::AB_TASSAZIONE_ORDINARIA) == 'S';
            }
            if (applica)
                esito = applicata(a, propria, spazio);
            else if (pds::lettera(altriDati, ab::AB_RECUPERO_L) == 'X')
                rifiutata(a, propria, spazio);
            else
                esito = ricontata(a, propria, spazio);
        }
    }
    if (esito != 0) return esito;
    a.radd(ab::AB_NC_RITENUTE_ANNUE, a.adv(ab::AB_RITENUTA_1998) + a.adv(ab::AB_RITENUTA_2005));
    return 0;
}

}  // namespace kal::payslip
