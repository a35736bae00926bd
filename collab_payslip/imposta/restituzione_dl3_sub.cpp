#include "collab_payslip/imposta/restituzione_dl3_sub.hpp"
#include "collab_payslip/contesto/tabelle_anno_sub.hpp"
#include "collab_payslip/imposta/rapporti_precedenti_sub.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sc = pds::sub_dati_conguaglio;
namespace st = pds::sub_tabe;
namespace ns = pds::sub_numerica;
namespace dp = pds::dipprec;
namespace rcb = pds::riga_causale_busta;

using core::Dec;

// A give-back up to this amount is withheld at once.
constexpr int SOGLIA_RATE = 60;


// The further deduction the numeric sheet of the master's year counts as granted.
Dec erogataNumerica(const CalcoloBustaSubContext* ctx) {
    std::vector<char> numerica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
            pds::intero(ctx->anagrafica, sd::SD_CODICE), 1, 1) != 0)
        return {};
    return pds::dec(numerica.data(), ns::NS_ULTERIORE_DL3_EROGATA);
}

}  // namespace

int fnRestituzioneDetrazioneDL3Sub(CalcoloBustaSubContext* ctx, const char* busta,
                                   const char* datiConguaglio, Dec& importo) {
    sbEliminaRighePersonalizzazioneTipoSub(ctx, "DETRES", '+');
    importo = Dec{};
    if (ctx->flagRicalcoloB != 0) return 0;
    // The general table lets the give-back be spread.
    if (fnOpzioneTabellaGeneraleSub(st::ST_DL3_RESTITUZIONE_A_RATE) != 'S') return 0;
    const Dec saldo = pds::dec(busta, sb::SB_SALDO_CONGUAGLIO);
    if (saldo.segno() >= 0 || !pds::dec(datiConguaglio, sc::SC_ULTERIORE_DL3_CONGUAGLIO).zero())
        return 0;
    Dec erogata = erogataNumerica(ctx);
    fnDetrazioneDL3PrecedentiRapportiSub(pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA),
                                         ctx->anagrafica, erogata);
    sbTotaleDetrazioneDL3Buste(busta, erogata, pds::intero(busta, sb::SB_ANNO) == 2020);
    if (erogata.segno() <= 0) return 0;
    importo = -saldo < erogata ? -saldo : erogata;
    return importo > Dec::daIntero(SOGLIA_RATE) ? 1 : 0;
}

void fnDetrazioneDL3PrecedentiRapportiSub(int ditta, const char* anagrafica, Dec& totale) {
    sbPerRapportiPrecedentiSub(ditta, anagrafica, [&totale](const char* x) {
        if (pds::lettera(x, dp::DPR_SOLO_CERTIFICAZIONE) != 'S')
            totale += pds::dec(x, dp::DPR_ULTERIORE_EROGATA);
    });
}

void sbTotaleDetrazioneDL3Buste(const char* busta, Dec& totale, bool daLuglio) {
    sbScorriBustePrecedentiSub(
        busta,
        [&](const char* x) {
            const char genere = pds::lettera(x, sb::SB_GENERE);
            if ((genere == 'A' || genere == 'B') && (!daLuglio || pds::intero(x, sb::SB_MESE) >= 7))
                fnSommaDetrazioneDL3Busta(x, totale);
            return true;
        },
        true);
}

int fnSommaDetrazioneDL3Busta(const char* busta, Dec& totale) {
    if (pds::lettera(busta, sb::SB_AGGIORNATA) == 'S') return 1;
    std::vector<char> e(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, e.data(), 1, 0) == 0)
        totale += pds::dec(e.data(), sc::SC_DETRAZIONE_DL3_MESE);
    return 1;
}

void sbInserisciCausaleDETRESSub(CalcoloBustaSubContext* ctx, Dec importo, Dec& totale, Dec& rata) {
    totale = importo;
    const int rate = pds::intero(ctx->anagrafica, sd::SD_ANNO) <= 2020 ? 8 : 10;
    rata = fnArrotondatoSub(Dec::dividi(importo, Dec::daIntero(rate)), 0);
    const Dec resto = fnArrotondatoSub(importo - rata, 0);
    int n = -1;
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k)
        if (personalizzazioneE(ctx->righe[k], "DETRES")) {
            n = k;
            break;
        }
    if (n >= 0 && *pds::posto(ctx->righe[n], rcb::RCB_BLOCCATA) == 1) return;
    if (n < 0) n = fnPrimaRigaLiberaSub(ctx);
    if (n < 0) return;
    fnEliminaRigaCausaleSub(ctx, n);
    if (resto.zero()) {
        sbCompattaRigheCausaliSub(ctx);
        return;
    }
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazioneTipoSub("DETRES", '+', definizione.data()) != 1) {
        sbCompattaRigheCausaliSub(ctx);
        sbRifiutaCalcoloSub(ctx,
                            "Manca la causale DETRES con segno + della restituzione a rate "
                            "dell'ulteriore detrazione del collaboratore");
        return;
    }
    sbIntestaRigaCausaleSub(ctx, n, definizione.data());
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO_UNITARIO, resto);
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO, resto);
    sbCompattaRigheCausaliSub(ctx);
}

}  // namespace kal::collab
