#include "payslip_engine/imposta/imposta_lorda.hpp"

#include <cstdio>
#include <cstring>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/descrizione_incentivo.hpp"
#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace di = pds::dip;
namespace da = pds::dipa;

constexpr int CAMPO_LOG_IRPEF = 1;

LogCalcoliArg campoLog(const pds::Campo& c) { return {c.offset, 0, calclog::ARG_NUMERO}; }
LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// Clears the payslip's base through the log, and the working base.
void azzeraBase(CalcoloBustaContext* ctx) {
    cfinit_log(ctx, CAMPO_LOG_IRPEF, "", ctx->recordBusta, campoLog(bu::BU_IMPONIBILE_IRPEF), 7,
               5);
    scrivi(ctx->imposta.imponibileIRPEFCalcolo, Dec{});
}

struct SommaImposte {
    int numero;
    Dec totale;
};

// The gross tax of the base payslips of the month before this one that are not yet carried onto
// the numeric sheet.
int sommaImpostaLorda(char* busta, void* dati) {
    auto* s = static_cast<SommaImposte*>(dati);
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return 3;
    if (pds::intero(busta, bu::BU_NUMERO) >= s->numero) return 3;
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 3;
    s->totale += pds::dec(busta, bu::BU_IMPOSTA_LORDA);
    return 1;
}

Dec impostaBustePrecedenti(const char* busta) {
    SommaImposte s{pds::intero(busta, bu::BU_NUMERO), Dec{}};
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int esito = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "B", 0,
        mese, ' ', 0, 0, sommaImpostaLorda, &s);
    if (esito < 0) {
        sbErroreAperturaArchivio("buste", isam::get_iserrno());
        return Dec{};
    }
    return s.totale;
}

bool incentivoInCorso(const char* busta, const char* d) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int annoInizio = pds::intero(d, da::DA_INCENTIVO_ANNO_INIZIO);
    const int annoFine = pds::intero(d, da::DA_INCENTIVO_ANNO_FINE);
    if (anno < annoInizio || anno > annoFine) return false;
    if (anno == annoInizio && mese < pds::intero(d, da::DA_INCENTIVO_MESE_INIZIO)) return false;
    if (anno == annoFine && mese > pds::intero(d, da::DA_INCENTIVO_MESE_FINE)) return false;
    return true;
}

}  // namespace

Dec fnImpostaScaglioniContesto(const CalcoloBustaContext* ctx, Dec imponibile) {
    Dec imposta;
    for (int i = 0; i < 10; ++i) {
        const Dec ampiezza = leggi(ctx->fiscali.ampiezzaFasce[i]);
        if (ampiezza.zero()) break;
        const Dec aliquota = leggi(ctx->fiscali.aliquotaFasce[i]);
        if (imponibile > ampiezza) {
            imposta += perc(ampiezza, aliquota);
            imponibile -= ampiezza;
        } else {
            imposta += perc(imponibile, aliquota);
            break;
        }
    }
    return imposta;
}

void sbQuotaEsenteIncentivo(CalcoloBustaContext* ctx, const char* busta,
                            const char* datiSupplementari, char* importo, char* quota, int sottrai,
                            int log) {
    scrivi(quota, Dec{});
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') return;
    if (pds::lettera(datiSupplementari, da::DA_INCENTIVO_CODICE) == ' ' ||
        pds::lettera(datiSupplementari, da::DA_INCENTIVO_CODICE) == '\0')
        return;
    if (pds::lettera(datiSupplementari, da::DA_INCENTIVO_ATTIVO) != 'S') return;
    if (!incentivoInCorso(busta, datiSupplementari)) return;
    if (log == 1) {
        char colonna = 'V';
        fnColonnaProgressiviPerCessazione(ctx, &colonna);
        char nomeMese[16];
        sbNomeMese(pds::intero(busta, bu::BU_MESE), nomeMese);
        char etichettaImporto[120];
        std::snprintf(etichettaImporto, sizeof etichettaImporto,
                      "Imponibile fiscale busta %s %04d Tipo %c %d", nomeMese,
                      pds::intero(busta, bu::BU_ANNO), genere, pds::intero(busta, bu::BU_NUMERO));
        // The employee's incentive named by its description.
        char descrizione[128] = {};
        fnDescrizioneIncentivo(nullptr, pds::intero(busta, bu::BU_ANNO),
                               pds::intero(busta, bu::BU_DIPENDENTE), descrizione);
        char etichettaPercentuale[160];
        std::snprintf(etichettaPercentuale, sizeof etichettaPercentuale, "%s - Percentuale",
                      descrizione);
        perc_dec_log(ctx, colonna, "&&", importo, testoLog(etichettaImporto),
                     pds::posto(datiSupplementari, da::DA_INCENTIVO_PERCENTUALE),
                     testoLog(etichettaPercentuale), quota, testoLog(""));
    } else {
        scrivi(quota,
               perc(leggi(importo), pds::dec(datiSupplementari, da::DA_INCENTIVO_PERCENTUALE)));
    }
    const Dec q = leggi(quota);
    if (q > Dec{} && sottrai == 1) scrivi(importo, leggi(importo) - q);
}

void sbCalcolaImpostaLordaBusta(CalcoloBustaContext* ctx, const char* impostaPrecedenti,
                                char* altriDati) {
    char* busta = ctx->recordBusta;
    pds::setDec(busta, bu::BU_IMPOSTA_LORDA, Dec{});
    pds::setDec(altriDati, ab::AB_QUOTA_ESENTE_INCENTIVO, Dec{});
    const Dec totale4 = leggi(ctx->valutazione.totaleFiscale4);

    Dec precedenti;
    if (impostaPrecedenti != nullptr) {
        precedenti = leggi(impostaPrecedenti);
    } else {
        if (!totale4.zero() && pds::dec(busta, bu::BU_IMPONIBILE_IRPEF) > Dec{})
            sbMenoImponibileIRPEF(ctx, totale4, "Imponibile busta aggiuntiva");
        if (pds::intero(busta, bu::BU_NUMERO) != 0 && pds::lettera(busta, bu::BU_GENERE) == 'B')
            precedenti = impostaBustePrecedenti(busta);
    }

    const Dec aliquota = pds::dec(busta, bu::BU_ALIQUOTA) -
                         leggi(ctx->valutazione.riduzioneAliquotaContributiva);
    Dec contributi4;
    char daTassare[7];
    const bool secondoPassaggio = !totale4.zero();
    if (secondoPassaggio) {
        contributi4 = perc(arrotonda(totale4, 1), aliquota);
        if (pds::dec(busta, bu::BU_IMPONIBILE_IRPEF) > Dec{})
            sbPiuImponibileIRPEF(ctx, contributi4, "Contributi su causali con assog. fiscale '4'");
        scrivi(daTassare, totale4 - contributi4);
    } else {
        std::memcpy(daTassare, pds::posto(busta, bu::BU_IMPONIBILE_IRPEF), 7);
    }

    char quota[7];
    sbQuotaEsenteIncentivo(ctx, busta, ctx->datiSupplementariDipendente, daTassare, quota, 1, 0);
    pds::setDec(altriDati, ab::AB_QUOTA_ESENTE_INCENTIVO, leggi(quota));

    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, di::DIP_DETRAZIONI) == 'S') return;

    if (pds::dec(busta, bu::BU_IMPONIBILE_IRPEF) < Dec{}) {
        scrivi(ctx->imposta.imponibileIRPEFNegativo, -pds::dec(busta, bu::BU_IMPONIBILE_IRPEF));
        azzeraBase(ctx);
        scrivi(daTassare, Dec{});
    }

    const Dec aliquotaFissa = leggi(ctx->imposta.aliquotaImpostaFissa);
    const bool soloPrimaFascia = pds::lettera(anagrafica, di::DIP_CLASSE_LAVORATORE) == '5';
    auto imposta = [&](Dec y) {
        if (!aliquotaFissa.zero()) return perc(y, aliquotaFissa);
        if (soloPrimaFascia) return perc(y, leggi(ctx->fiscali.aliquotaFasce[0]));
        return fnImpostaScaglioniContesto(ctx, y);
    };
    Dec lorda = imposta(leggi(daTassare));
    if (secondoPassaggio) {
        const Dec base = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
        sbPiuImponibileIRPEF(ctx, totale4 - contributi4,
                             "Imponibile causali con assog. fiscale '4'");
        lorda += imposta(base);
    }
    lorda = arrotonda(lorda, 0) + leggi(ctx->valutazione.totaleFiscale8);
    if (!precedenti.zero()) lorda -= precedenti;
    if (lorda < Dec{}) lorda = Dec{};
    pds::setDec(busta, bu::BU_IMPOSTA_LORDA, lorda);
}

}  // namespace kal::payslip
