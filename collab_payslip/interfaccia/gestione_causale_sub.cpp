#include "collab_payslip/interfaccia/gestione_causale_sub.hpp"

#include <cstring>
#include <string>
#include <string_view>

#include "collab_payslip/causali/dettaglio_welfare_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/tassazione_separata_sub.hpp"
#include "collab_payslip/interfaccia/prima_riga_formula_sub.hpp"
#include "collab_payslip/interfaccia/ricalcolo_busta_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/scambio_causale_host.hpp"
#include "platform/descriptors/sub/buste.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sch = pds::scambio_causale_host;
namespace rcb = pds::riga_causale_busta;

// The work row after the forty of the table, where an entered row is built.
constexpr int RIGA_LAVORO = NUMERO_RIGHE;

// The items whose fixed mark is their own: the tax bonuses and the carried code differences.
constexpr std::string_view fissatiDaSe[] = {"BONIRP", "BIRPAP", "DIFCOD",
                                            "CUNIRP", "CUNIAP", "DIFCOC"};

bool rigaValida(int n) {
    return n >= 0 && n < NUMERO_RIGHE;
}

}  // namespace

int fnGestioneCausaleSub(CalcoloBustaSubContext* ctx, int n, int operazione, char* altriDati) {
    if (!rigaValida(n)) return 1;
    char* b = ctx->busta;
    char* lavoro = ctx->righe[RIGA_LAVORO];
    const char* s = ctx->recordScambio;
    const int codice = pds::intero(s, sch::SCH_CODICE);
    const char tipoRiga = pds::lettera(s, sch::SCH_TIPO_RIGA);
    const Dec quantita = pds::dec(s, sch::SCH_QUANTITA);
    const Dec percentuale = pds::dec(s, sch::SCH_PERCENTUALE);
    const Dec unitario = pds::dec(s, sch::SCH_IMPORTO_UNITARIO);
    const char fissato = pds::lettera(s, sch::SCH_IMPORTO_FISSATO);
    // The definition takes the exchange record's place and goes back to the host.
    if (!fnLeggiCausaleCodiceSub(codice, ctx->recordScambio)) {
        sbRifiutaCalcoloSub(ctx, "Causale " + std::to_string(codice) +
                                     " della busta non trovata in archivio causali");
        return 1;
    }
    fnEliminaRigaCausaleSub(ctx, RIGA_LAVORO);
    sbIntestaRigaCausaleSub(ctx, RIGA_LAVORO, ctx->recordScambio);
    pds::setLettera(lavoro, rcb::RCB_TIPO, tipoRiga);
    pds::setDec(lavoro, rcb::RCB_ORE, quantita);
    pds::setDec(lavoro, rcb::RCB_PERCENTUALE, percentuale);
    pds::setDec(lavoro, rcb::RCB_IMPORTO_UNITARIO, unitario);
    *pds::posto(lavoro, rcb::RCB_BLOCCATA) =
        static_cast<char>(fissato >= '0' && fissato <= '9' ? fissato - '0' : 0);
    // The benefits in kind and the company's goods count apart from the other items: a row
    // changed keeps what its earlier item was, a row entered afresh takes the new item's.
    const char* base = operazione != 0 ? ctx->righe[n] : lavoro;
    ctx->flagFribenComnat =
        personalizzazioneE(base, "FRIBEN") || personalizzazioneE(base, "COMNAT") ? 0 : 1;
    bool proprio = false;
    for (std::string_view c : fissatiDaSe) proprio = proprio || personalizzazioneE(lavoro, c);
    if (!proprio) *pds::posto(lavoro, rcb::RCB_BLOCCATA) = unitario.zero() ? 0 : 1;
    sbDettaglioWelfareSub(ctx, altriDati, RIGA_LAVORO, operazione);
    if (personalizzazioneInizia(lavoro, "UDATT"))
        pds::setLettera(b, sb::SB_MARCA_ULTERIORE_DETRAZIONE, 'M');
    if (personalizzazioneE(lavoro, "FNETTO")) ctx->statoA = 0;
    const char fiscale = assoggettamentoFiscale(lavoro);
    const bool terzi = personalizzazioneInizia(lavoro, "TERZI") && fiscale != '0';
    std::memcpy(ctx->righe[n], lavoro, DIMENSIONE_RIGA);
    sbCompattaRigheCausaliSub(ctx);
    // Third parties' items that reduce the tax and separately taxed items ask the host for the
    // reduction used and for the separate taxation's data. The reduction's table step reads the
    // items' amount and the month's taxable: the payslip is valued with the new row first, or the
    // reduction the host gives for a row just entered would be cleared against a stale amount.
    if (terzi) {
        sbRicalcoloCompletoBustaSub(ctx, altriDati, 0);
        if (ctx->motivoRifiuto[0] != '\0') return 1;
        sbAggiornaRiduzioneHostSub(ctx);
    }
    if (fiscale == '2') sbAggiornaTassazioneSeparataHostSub(ctx);
    sbRicalcoloCompletoBustaSub(ctx, altriDati, 0);
    return 1;
}

void sbEliminaCausaleSub(CalcoloBustaSubContext* ctx, int n, char* altriDati) {
    if (!rigaValida(n)) return;
    char* b = ctx->busta;
    const char* r = ctx->righe[n];
    // The 730 credits are set against the debts afresh, and a refund row taken off gives its
    // credit's residue back.
    fnCalcolaAssistenzaFiscale730Sub(ctx, b, 1);
    sbDettaglioWelfareSub(ctx, altriDati, n, 11);
    if (personalizzazioneInizia(r, "NOTAX")) pds::setLettera(b, sb::SB_MARCA_NO_TAX_AREA, 'C');
    if (personalizzazioneE(r, "FNOTAX")) pds::setLettera(b, sb::SB_MARCA_NO_TAX_FAMILY, 'C');
    if (personalizzazioneInizia(r, "UDATT"))
        pds::setLettera(b, sb::SB_MARCA_ULTERIORE_DETRAZIONE, 'C');
    if (personalizzazioneE(r, "RESIMP")) ctx->statoRestituzione2000 = 'N';
    sbRipristinaResiduoCredito730Sub(ctx, r);
    if (assoggettamentoFiscale(r) == '2') {
        pds::setIntero(b, sb::SB_ANNO_TASSAZIONE_SEPARATA, 0);
        pds::setLettera(b, sb::SB_TASSAZIONE_SEPARATA, ' ');
    }
    for (int k = n; k + 1 < NUMERO_RIGHE; ++k)
        std::memcpy(ctx->righe[k], ctx->righe[k + 1], DIMENSIONE_RIGA);
    fnEliminaRigaCausaleSub(ctx, NUMERO_RIGHE - 1);
    const int conserva = pds::lettera(b, sb::SB_RICALCOLABILE) != 'S' ? 1 : 0;
    sbRicalcoloCompletoBustaSub(ctx, altriDati, conserva);
    sbValorizzaPrimaRigaFormulaSub(ctx, altriDati, n - 1, 2, conserva);
}

}  // namespace kal::collab
