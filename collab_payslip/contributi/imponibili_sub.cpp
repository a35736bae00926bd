#include "collab_payslip/contributi/imponibili_sub.hpp"

#include <vector>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/busta_principale_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/testata/rapporti_persona_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contrib.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;

// "Compenso" into a taxable of the payslip, logged in its section.
void daCompenso(CalcoloBustaSubContext* ctx, int sezione, const pds::Campo& campo) {
    char* b = ctx->busta;
    pds::setDec(b, campo, Dec{});
    sbCancellaSezioneLog(ctx, sezione);
    if (!pds::dec(b, sb::SB_IMPORTO_517).zero())
        sbCopiaLog(ctx, sezione, "", b, campo, b, sb::SB_IMPORTO_517);
}

// The contribution tables of "/usr/sub/base/contrib".
constexpr int CODICE_TABELLA_CONTRIBUTI = 'A';
constexpr std::string_view causaliEsenzione[] = {"ESECSP"};

struct EsenzioneUsata {
    Dec totale;
    bool illeggibili = false;
};

int sommaEsenzioneBusta(char* busta, void* dati) {
    auto* u = static_cast<EsenzioneUsata*>(dati);
    if (!fnImportoCausaliBustaRegistrataSub(busta, causaliEsenzione, true, u->totale))
        u->illeggibili = true;
    return 1;
}

// The compensation of the year free of contributions and tax for an amateur sports worker, up
// to 30 June 2023 (art. 69 c. 2 TUIR as it stood).
const Dec FRANCHIGIA_SPORTIVI = Dec::daIntero(10000);

// The compensation a numeric sheet carries: gross with the master's mark, else net of its
// withholdings.
Dec compensoNumerica(const char* numerica, bool lordo) {
    namespace ns = pds::sub_numerica;
    Dec compenso = pds::dec(numerica, ns::NS_COMPENSO);
    if (!lordo)
        compenso -= pds::dec(numerica, ns::NS_RITENUTE_INPS) +
                    pds::dec(numerica, ns::NS_RITENUTE_COMPENSO_635) +
                    pds::dec(numerica, ns::NS_RITENUTE_COMPENSO_209);
    return compenso;
}

// The gross of an earlier payslip, or with `lordo` false its gross net of the withholdings (its
// other data's "Ritenute Altri Enti N.1" among them): false when its other data cannot be read.
bool compensoBusta(const char* busta, bool lordo, Dec& compenso) {
    compenso = pds::dec(busta, sb::SB_TOTALE_LORDO);
    if (lordo) return true;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), 1, 1) != 0) return false;
    compenso -= pds::dec(busta, sb::SB_RITENUTE_INPS) + pds::dec(busta, sb::SB_RITENUTE_INAIL) +
                pds::dec(altri.data(), pds::sub_abuste::SA_RITENUTE_ALTRI_ENTI);
    return true;
}

}  // namespace

int fnFranchigiaSportiviAnnoSub(const CalcoloBustaSubContext* ctx, Dec& franchigia) {
    const char* a = ctx->anagrafica;
    const char* b = ctx->busta;
    franchigia = Dec{};
    if (pds::lettera(a, sd::SD_FRANCHIGIA) != 'S') return 0;
    const bool lordo = pds::lettera(a, sd::SD_FRANCHIGIA_LORDA) == 'S';
    Dec f = FRANCHIGIA_SPORTIVI - pds::dec(a, sd::SD_ALTRI_COMPENSI);
    // What the person's numeric sheets of the year carry, this collaborator's own among them: the
    // payslips already on a sheet count there.
    const int anno = pds::intero(a, sd::SD_ANNO);
    bool letti = true;
    const bool scorse = sbScorriRapportiPersonaSub("dip", a, true, [&](const char* rapporto) {
            std::vector<char> numerica(LUNGHEZZA_RECORD, '\0');
            if (labor::files::fnLAVAccessoNumericaDipendentiW32(
                    numerica.data(), anno, pds::intero(rapporto, sd::SD_CODICE), 1, 1) == 0)
                f -= compensoNumerica(numerica.data(), lordo);
        });
    // The collaborator's earlier base payslips of the year, paid and not on the sheet yet.
    const bool aperte = sbScorriBustePrecedentiSub(
        b,
        [&](const char* x) {
            if (pds::lettera(x, sb::SB_GENERE) != 'B' || pds::lettera(x, sb::SB_AGGIORNATA) == 'S' ||
                pds::data(x, sb::SB_DATA_PAGAMENTO) == 0)
                return true;
            Dec compenso;
            letti = compensoBusta(x, lordo, compenso);
            f -= compenso;
            return letti;
        },
        true);
    if (!scorse || !aperte || !letti) return 1;
    franchigia = f;
    return 0;
}

int fnFranchigiaContributiSub(const CalcoloBustaSubContext* ctx, Dec& franchigia) {
    if (fnFranchigiaSportiviAnnoSub(ctx, franchigia) != 0) return 1;
    if (franchigia.segno() < 0) franchigia = Dec{};
    return 0;
}

int fnDataRiformaSportSub(int data) {
    return data >= core::numeroGiorno(2023, 7, 1) ? 1 : 0;
}

int fnSportivoFranchigiaSub(const CalcoloBustaSubContext* ctx) {
    return pds::lettera(ctx->anagrafica, sd::SD_SPORTIVO) == 'S' &&
                   fnDataRiformaSportSub(pds::data(ctx->busta, sb::SB_DATA_PAGAMENTO)) == 0
               ? 1
               : 0;
}

int fnSportivoFranchigiaContributiSub(const CalcoloBustaSubContext* ctx) {
    return fnSportivoFranchigiaSub(ctx) != 0 &&
                   pds::lettera(ctx->anagrafica, sd::SD_FRANCHIGIA_CONTRIBUTI) == 'S'
               ? 1
               : 0;
}

int fnSportivoRiformaSub(const CalcoloBustaSubContext* ctx) {
    return fnDataRiformaSportSub(pds::data(ctx->busta, sb::SB_DATA_PAGAMENTO)) != 0 &&
                   pds::lettera(ctx->anagrafica, sd::SD_REGIME_SPORT_2023) == 'S'
               ? 1
               : 0;
}

int fnEsenzioneSportiviSub(const CalcoloBustaSubContext* ctx) {
    return pds::intero(ctx->busta, sb::SB_NUMERO_CONTRATTO) != 0 && ctx->datiContratto.presente &&
                   ctx->datiContratto.esenzioneSportivi == 'S' &&
                   fnDataRiformaSportSub(pds::data(ctx->busta, sb::SB_DATA_PAGAMENTO)) != 0
               ? 1
               : 0;
}

void sbInizializzaImponibiliBustaSub(CalcoloBustaSubContext* ctx) {
    ctx->totaleAssoggettamentoPrev6 = ctx->eccedenzaFiscale = ctx->eccedenzaPrevidenziale = Dec{};
    ctx->franchigiaEccedente = ctx->totaleCausaliImponibilePrev = Dec{};
    ctx->importoRecuperoBusta = ctx->conguaglioIncapiente = Dec{};
    ctx->esenteContributiSportivi = Dec{};
    if (principaleTipo5(ctx->busta)) return;
    char* b = ctx->busta;
    daCompenso(ctx, 1, sb::SB_IMPONIBILE_ARROTONDATO);
    pds::setDec(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, pds::dec(b, sb::SB_IMPORTO_517));
    // A sports worker paid before July 2023 whose master asks it bears contributions only on
    // what passes the year's franchise.
    if (fnSportivoFranchigiaContributiSub(ctx) != 0) {
        Dec franchigia;
        if (fnFranchigiaContributiSub(ctx, franchigia) != 0) {
            sbRifiutaCalcoloSub(ctx,
                                "Le schede numeriche o le buste precedenti dell'anno del "
                                "collaboratore sportivo non sono leggibili per la franchigia");
            return;
        }
        sbSottraiLog(ctx, 1, "", b, sb::SB_IMPONIBILE_ARROTONDATO, franchigia,
                     "Franchigia esenzione netta");
        if (pds::dec(b, sb::SB_IMPONIBILE_ARROTONDATO).segno() < 0)
            sbAzzeraLog(ctx, 1, "", b, sb::SB_IMPONIBILE_ARROTONDATO);
        const Dec resto = pds::dec(b, sb::SB_IMPONIBILE_NON_ARROTONDATO) - franchigia;
        pds::setDec(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, resto.segno() < 0 ? Dec{} : resto);
    }
    daCompenso(ctx, 0, sb::SB_IMPONIBILE_FISCALE);
    ctx->imponibileFiscaleNoTax = pds::dec(b, sb::SB_IMPORTO_517);
    daCompenso(ctx, 3, sb::SB_TOTALE_LORDO);
    if (ctx->modo != 0) sbMesiDetrazioneAltreBusteSub(ctx);
}

int fnEsenzioneSportiviUsataSub(const CalcoloBustaSubContext* ctx, Dec& usata) {
    const char* b = ctx->busta;
    EsenzioneUsata u;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(b, sb::SB_ANNO), 1, pds::intero(b, sb::SB_COLLABORATORE), "AB", -1,
        pds::intero(b, sb::SB_MESE), pds::lettera(b, sb::SB_GENERE), pds::intero(b, sb::SB_NUMERO),
        0, sommaEsenzioneBusta, &u);
    usata = u.totale;
    return u.illeggibili ? 1 : 0;
}

int fnResiduoEsenzioneSportiviSub(const CalcoloBustaSubContext* ctx, Dec& residuo) {
    namespace cb = pds::sub_contrib;
    residuo = Dec{};
    std::vector<char> t(cb::tracciato.lunghezza, '\0');
    const int codice = pds::intero(ctx->busta, sb::SB_CODICE_CONTRIBUTO);
    if (codice <= 0 || labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CONTRIBUTI,
                                                           "/usr/sub/base/contrib", t.data(),
                                                           1) <= 0)
        return 0;
    const Dec soglia = pds::dec(t.data(), cb::CB_SOGLIA_ESENZIONE_SPORTIVI);
    if (soglia.zero()) return 0;
    Dec usata;
    if (fnEsenzioneSportiviUsataSub(ctx, usata) != 0) return -1;
    const Dec resto = soglia - usata - pds::dec(ctx->anagrafica, sd::SD_ESENTE_SPORTIVI_ALTROVE);
    if (resto.segno() <= 0) return 0;
    residuo = resto;
    return 1;
}

void sbEsenzioneSportiviSub(CalcoloBustaSubContext* ctx, Dec& esente) {
    char* b = ctx->busta;
    esente = Dec{};
    sbEliminaRighePersonalizzazioneSub(ctx, causaliEsenzione[0]);
    Dec residuo;
    const int esito = fnResiduoEsenzioneSportiviSub(ctx, residuo);
    if (esito < 0) {
        sbRifiutaCalcoloSub(ctx,
                            "Le voci di esenzione contributiva sportiva (ESECSP) delle buste "
                            "precedenti del collaboratore non sono leggibili");
        return;
    }
    if (esito == 0) return;
    const Dec imponibile = pds::dec(b, sb::SB_IMPONIBILE_NON_ARROTONDATO);
    if (imponibile.segno() <= 0) return;
    esente = residuo < imponibile ? residuo : imponibile;
    fnImpostaRigaCausaleSub(ctx, esente, causaliEsenzione[0]);
    pds::setDec(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, imponibile - esente);
}

}  // namespace kal::collab
