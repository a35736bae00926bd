/*
 * Applies what a valued pay-item row brings with it beyond its amount. sbEffettiCausaleValorizzata
 * tests the row's identifying code against one item after another and, on a match, calls that
 * item's rule or moves the row's amount into fields of the payslip, the other data or the context.
 * The order matters, because the waiting-day count and the wage-supplement clean-up can remove or
 * shift rows, so the row is found again before later effects use it. The notice and TFR items may
 * first put a question to the user, whose answer is kept in the payslip's supplementary record.
 */
#include "payslip_engine/fondi/effetti_causale.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "payslip_engine/causali/effetti_causale.hpp"
#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/solidarieta_causali.hpp"
#include "payslip_engine/cig/causale_cig.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/residui_rimborsi_730.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/eventi/carenza_malattia.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/fondi/carenza_cassa_edile.hpp"
#include "payslip_engine/fondi/paga_oraria_eldis.hpp"
#include "payslip_engine/mensilita_tfr/causale_cig.hpp"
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
namespace sb = pds::sbuste;

constexpr int CAMPO_LOG_TFR = 0;

// The \xe0 is an accented a as one Latin-1 byte. A hex escape takes in all the hex digits that
// follow it, so the space after each one also ends the escape.
constexpr const char* TESTO_ALTRE_INDENNITA =
    "La causale inserita prevede l'assoggettamento ad un'aliquota media di tassazione con le "
    "stesse modalit\xe0 previste per il TFR, e verr\xe0 considerata come importo di altre "
    "indennit\xe0 TFR "
    "ai fini della tassazione complessiva del TFR e per l'esposizione sul modello di "
    "Certificazione Unica.";

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}
LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The answer, once per payslip, whether a notice or TFR item is an other TFR indemnity.
void domandaAltreIndennita(CalcoloBustaContext* ctx, const char* r) {
    // With no supplementary record there is nowhere to keep an answer, so nothing is asked.
    char* s = ctx->datiSBuste;
    if (s == nullptr) return;
    const char* busta = ctx->recordBusta;
    // The cases are tried in order and only the last one asks. The first two overwrite whatever is
    // stored; the question is put only while the field is blank or zero, so a recalculation keeps
    // the earlier reply.
    if (lettera(busta, bu::BU_STATO_RAPPORTO) == '5') {
        pds::setLettera(s, sb::SB_STATO_ALTRE_INDENNITA_TFR, 'N');
    } else if (lettera(busta, bu::BU_GENERE) == 'A' && lettera(busta, bu::BU_SOTTOGENERE) == 'N' &&
               pds::data(ctx->anagraficaDipendente, di::DIP_DATA_CESSAZIONE) != 0) {
        pds::setLettera(s, sb::SB_STATO_ALTRE_INDENNITA_TFR, 'S');
    } else if (lettera(s, sb::SB_STATO_ALTRE_INDENNITA_TFR) == ' ' ||
               lettera(s, sb::SB_STATO_ALTRE_INDENNITA_TFR) == '\0') {
        // Reply 0 is stored as 'S' and any other reply as 'N'.
        const int risposta = fnMessaggioBusta(7, 22, 0, 132, TESTO_ALTRE_INDENNITA);
        pds::setLettera(s, sb::SB_STATO_ALTRE_INDENNITA_TFR, risposta == 0 ? 'S' : 'N');
    }
    (void)r;
}

}  // namespace

void sbEffettiCausaleValorizzata(CalcoloBustaContext* ctx, char* altriDati, int n) {
    char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    // Read once, before the wage-supplement step can move the row; the TERZI test further down
    // still uses this copy.
    const char fiscale = lettera(r, rcb::RCB_CODICE_FISCALE);
    if (unaDelle(r, {"PREAV", "PREESO", "RITTFR"}) && (fiscale == '1' || fiscale == '6'))
        domandaAltreIndennita(ctx, r);
    if (personalizzazione(r, "MCAREN")) {
        // The item code is kept because the calls below may take the row out, after which position
        // n can hold another item.
        const int codice = codiceRiga(ctx, n);
        fnVerificaCarenzaMCAREN(ctx, altriDati, n);
        if (ctx->gestionePresenze == 0) sbVerificaCarenzeMCAREN(ctx);
        // A row the waiting-day count took off the payslip has no further effects.
        if (codiceRiga(ctx, n) != codice || !personalizzazione(r, "MCAREN")) return;
        if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0)
            sbCausaleCassaEdileMalattia(ctx, altriDati, n);
    }
    if (personalizzazione(r, "CARRIM") && pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0)
        sbPagaOrariaNettaELDIS(ctx);
    if (personalizzazione(r, "RIPEN") && lettera(r, rcb::RCB_TIPO_CALCOLO) != 'P')
        sbCausaleRIPEN(ctx, n);
    // Wage supplement: the rows a 2020 emergency event of the item generated go, then the row is
    // valued and booked.
    if (lettera(busta, bu::BU_FLAG_CALCOLO) == 'S') {
        // These items need the clean-up of generated rows first, while ASSCI below goes straight
        // to its valuation.
        if (unaDelle(r, {"CIGOR", "CIGST", "CIGOS", "CIGSS", "CIGDE", "CIGFI", "CGSFI", "CGDFI"})) {
            const int codice = codiceRiga(ctx, n);
            sbEliminaRigheCollegateEventoCig(ctx, std::atoi(ctx->codiceDittaTesto), codice, busta);
            // Rows removed before this one move it up the grid.
            int m = n;
            // The search only goes upwards, since removals can only lower the position: with two
            // rows removed above row 8, the item is found again at row 6.
            while (m > 0 && codiceRiga(ctx, m) != codice)
                --m;
            // If the item is no longer there, the remaining effects are skipped, as they would act
            // on another item's row.
            if (codiceRiga(ctx, m) != codice) return;
            n = m;
            r = riga(ctx, n);
            sbCausaleCIG(ctx, altriDati, n);
        } else if (personalizzazione(r, "ASSCI")) {
            sbCausaleCIG(ctx, altriDati, n);
        }
    }
    // Solidarity contracts: SOLID1 to SOLID3 valued on their slot, SOLFIG by its development.
    if (personalizzazione(r, "SOLFIG")) sbCausaleSolidarieta(ctx, altriDati, n);
    // The first call, with 0, must return 0 for the other two to run; the closing call, with 1,
    // comes after the valuation.
    if (unaDelle(r, {"SOLID1", "SOLID2", "SOLID3"}) && fnValorizzaRigaSolidarieta(ctx, 0, n) == 0) {
        sbCausaleSolidarieta(ctx, altriDati, n);
        fnValorizzaRigaSolidarieta(ctx, 1, n);
    }
    if (unaDelle(r, {"GORIP", "NGORI", "AGORI", "MGORI"}) && altriDati != nullptr)
        aggiungi(altriDati, ab::AB_ORE_BANCA_ORE, quantita(r));
    sbImponibileTFRCausale(ctx, altriDati, n);
    if (personalizzazione(r, "ANTCE")) sbAnticipazioneCassaEdile(ctx, n);
    if (personalizzazione(r, "GRACIG")) sbGratificaIntegrazioneGRACIG(ctx, n);
    if (personalizzazione(r, "TFRSOC") && ctx->testata.tipoPaga == '5') {
        char a[7];
        // The amount is copied in its seven-byte stored form, the form the logged addition takes.
        // The month's TFR base is passed as both the first operand and the result.
        std::memcpy(a, pds::posto(r, rcb::RCB_IMPORTO), 7);
        // A named string keeps the text alive for the whole logged call, which receives only a
        // pointer to it.
        const std::string descrizione = descrizioneRiga(r);
        piu_dec_log(ctx, CAMPO_LOG_TFR, "", busta, campoLog(bu::BU_IMPONIBILE_TFR_MESE), a,
                    testoLog(descrizione.c_str()), busta, campoLog(bu::BU_IMPONIBILE_TFR_MESE));
    }
    if (personalizzazione(r, "RECOM"))
        scrivi(ctx->preparazione.importoRecuperoCompenso, importo(r));
    if (personalizzazione(r, "FNETTO")) {
        // The sign is turned, so a row of -50 is stored as 50. The value is set rather than added,
        // so with several such rows the last one stands.
        setDec(busta, bu::BU_IMPORTO_FNETTO, -importo(r));
        ctx->valutazione.flagFnetto = 1;
    }
    // A refund of a tax-assistance credit leaves on the payslip what remains of the credit.
    sbResiduoRimborso730Riga(ctx, altriDati, n);
    if (personalizzazione(r, "CMCIN")) aggiungi(busta, bu::BU_TOTALE_CMCIN, importo(r));
    if (personalizzazione(r, "TERZI") && fiscale != '0') {
        aggiungi(busta, bu::BU_TOTALE_TERZI, importo(r));
        if (lettera(r, rcb::RCB_CODICE_PREVIDENZIALE) != '0') ctx->valutazione.carattereTerzi = 'S';
    }
    // A paid-out row of holidays, ex-holidays or leave not taken keeps beside its quantity the
    // residue the employee's numeric data leave to pay.
    if (unaDelle(r, {"NGOFEG", "NGOFEH", "NGOEXH", "NGOEXG", "NGOPER"}))
        sbResiduiRigheNonGodute(ctx, n);
    // Both funds move against the sign of the row: an amount of 30 lowers the fund by 30.
    if (personalizzazione(r, "FDOAZI")) aggiungi(busta, bu::BU_FONDO_AZIENDA, -importo(r));
    if (personalizzazione(r, "FDODIP")) aggiungi(busta, bu::BU_FONDO_DIPENDENTE, -importo(r));
    // The union dues of the row into the other data's union-dues table.
    sbTotaliSindacaliCausale(ctx, n);
}

}  // namespace kal::payslip
