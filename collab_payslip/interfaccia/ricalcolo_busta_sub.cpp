#include "collab_payslip/interfaccia/ricalcolo_busta_sub.hpp"

#include <cstring>

#include "collab_payslip/causali/calcolo_causali_sub.hpp"
#include "collab_payslip/causali/rate_addizionali_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contributi/contributi_inps_sub.hpp"
#include "collab_payslip/contributi/imponibili_sub.hpp"
#include "collab_payslip/contributi/indennita_fine_mandato_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "collab_payslip/imposta/gruppi_detrazioni_sub.hpp"
#include "collab_payslip/imposta/imposta_sub.hpp"
#include "collab_payslip/imposta/netto_sub.hpp"
#include "collab_payslip/imposta/ulteriore_famiglie_sub.hpp"
#include "collab_payslip/interfaccia/apertura_busta_sub.hpp"
#include "collab_payslip/interfaccia/salva_busta_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;
namespace sc = pds::sub_dati_conguaglio;

bool fermato(const CalcoloBustaSubContext* ctx) {
    return ctx->motivoRifiuto[0] != '\0';
}

// The host's tax-assistance amounts that go into the '+' rows of their items (every one but the
// two of the surtaxes' balances, 6 and 7).
bool totaliHostDaRiportare(const CalcoloBustaSubContext* ctx) {
    for (int i = 0; i < NUMERO_TOTALI_HOST; ++i) {
        if (i == 6 || i == 7) continue;
        if (!Dec::carica(ctx->totaliHost[i], 7).zero()) return true;
    }
    return false;
}

// The amounts of the payslip from its rows: the pay items, the contributions, the end-of-mandate
// indemnity, the income tax, (with `secondoPassaggio`) the pay items that depend on the tax,
// the withholding items and the rounded totals. False when a step stopped the payslip.
bool passiDelCalcolo(CalcoloBustaSubContext* ctx, char* altriDati, bool secondoPassaggio) {
    fnCalcolaCausaliBustaSub(ctx, altriDati, 0);
    if (fermato(ctx)) return false;
    sbCalcolaContributiBustaSub(ctx, altriDati);
    if (fermato(ctx)) return false;
    sbCalcolaIndennitaFineMandatoSub(ctx);
    sbCalcolaImpostaBustaSub(ctx, altriDati);
    if (fermato(ctx)) return false;
    if (secondoPassaggio) {
        fnCalcolaCausaliBustaSub(ctx, altriDati, 1);
        if (fermato(ctx)) return false;
    }
    sbCalcolaCausaliRitenuteAddizionaliSub(ctx, altriDati);
    if (fermato(ctx)) return false;
    sbArrotondaTotaliBustaSub(ctx);
    return true;
}

// The host's tax-assistance amounts into the '+' rows of their pay items. False when the
// payslip stopped.
bool riportoTotaliHost(CalcoloBustaSubContext* ctx) {
    if (totaliHostDaRiportare(ctx)) fnRigheAssistenzaFiscaleSub(ctx, 0);
    return !fermato(ctx);
}

}  // namespace

namespace {

// The stored log sections of the items the adjustment recomputes: the annual bonus taken back,
// the integrative treatment taken back and the integrative treatment paid in the month.
constexpr int SEZIONE_BONUS_RECUPERATO = 8;
constexpr int SEZIONE_TRATTAMENTO_RECUPERATO = 51;
constexpr int SEZIONE_TRATTAMENTO_MESE = 47;
// The log section of the contribution taxable.
constexpr int SEZIONE_IMPONIBILE_INPS = 2;

bool usataPersonalizzazione(const CalcoloBustaSubContext* ctx, std::string_view codice) {
    for (int k = 0; k < NUMERO_RIGHE; ++k) {
        if (pds::intero(ctx->righe[k], rcb::RCB_CODICE) == 0) break;
        if (personalizzazioneE(ctx->righe[k], codice)) return true;
    }
    return false;
}

// What earlier computations of the payslip could not withhold of each 730 debt, and the
// interest on it, cleared: the rows are valued afresh for the month.
void sbAzzeraIncapienza730Sub(CalcoloBustaSubContext* ctx) {
    for (const VoceDebito730& d : vociDebito730Sub())
        pds::setDec(ctx->datiConguaglio, *d.riportato, Dec{});
}
void sbAzzeraInteressiIncapienza730Sub(CalcoloBustaSubContext* ctx) {
    for (const VoceDebito730& d : vociDebito730Sub())
        pds::setDec(ctx->datiConguaglio, *d.interesse, Dec{});
}

// The 730 debts whose rows are valued whatever their sign: the first advances on account.
bool senzaSegno730(int tipo) {
    const std::string_view voce = sbVociTipo730Sub()[static_cast<std::size_t>(tipo)].voce;
    return voce == "IRPAC1" || voce == "IRPAC3" || voce == "CEDAC1" || voce == "CEDAC3";
}

}  // namespace

int sbImportiAssistenzaFiscaleRigheSub(CalcoloBustaSubContext* ctx) {
    const auto& tipi = sbVociTipo730Sub();
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        char* r = ctx->righe[n];
        for (int t = 0; t < NUMERO_TIPI_730; ++t) {
            const Tipo730& tipo = tipi[static_cast<std::size_t>(t)];
            if (!personalizzazioneE(r, tipo.voce)) continue;
            // A debt's row is its withholding ('-'); an interest row takes any sign.
            if (!tipo.interessi && !senzaSegno730(t) && pds::lettera(r, rcb::RCB_SEGNO) != '-')
                break;
            Dec importo, interesse, tasso;
            if (fnImportoAssistenzaFiscaleNumericaSub(ctx, t, importo, interesse, tasso) != 1)
                break;
            pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, fnArrotondatoSub(importo, 0));
            if (tipo.interessi) {
                pds::setDec(r, rcb::RCB_IMPORTO, fnArrotondatoSub(interesse, 0));
                pds::setDec(r, rcb::RCB_PERCENTUALE, tasso);
            }
            break;
        }
    }
    sbAzzeraIncapienza730Sub(ctx);
    sbAzzeraInteressiIncapienza730Sub(ctx);
    return 0;
}

void sbRicalcoloBustaConguaglioSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    ctx->totaleCausaliImponibilePrev = Dec{};
    if (fnCaricaDatiCalcoloSub(ctx, pds::intero(b, sb::SB_ANNO), altriDati) != 0) return;
    pds::setLettera(ctx->anagrafica, pds::sub_dip::SD_STATO,
                    pds::lettera(b, sb::SB_TIPO_COLLABORATORE));
    for (const pds::Campo* c :
         {&sb::SB_IMPORTO_AGGIUNTO_IMPONIBILE, &sb::SB_CONTRIBUTI_QUOTE_CAUSALI,
          &sb::SB_LIMITE_QUOTE_CAUSALI, &sb::SB_NETTO_QUOTE_CAUSALI, &sb::SB_ESENTE_PER_UNITA})
        pds::setDec(b, *c, Dec{});
    if (fnLeggiCompagniBustaSub(ctx, altriDati, 0) != 0) {
        sbFermaGiaMostratoSub(ctx, "Errore in lettura archivio: cbuste");
        return;
    }
    // The bonus items the adjustment settles again leave the payslip with their stored log.
    sbEliminaRighePersonalizzazioneSub(ctx, "BIRPAP");
    calclog::cancella_campo_db_log(ctx->log, b, SEZIONE_BONUS_RECUPERATO);
    sbEliminaRighePersonalizzazioneSub(ctx, "CUNIAP");
    calclog::cancella_campo_db_log(ctx->log, b, SEZIONE_TRATTAMENTO_RECUPERATO);
    sbEliminaRighePersonalizzazioneSub(ctx, "CUNRAT");
    if (!usataPersonalizzazione(ctx, "CUNIRP"))
        calclog::cancella_campo_db_log(ctx->log, b, SEZIONE_TRATTAMENTO_MESE);
    sbEliminaRighePersonalizzazioneSub(ctx, "DETRES");
    sbInizializzaImponibiliBustaSub(ctx);
    ctx->eccedenzaFiscale = ctx->eccedenzaPrevidenziale = Dec{};
    const char tipo = pds::lettera(b, sb::SB_TIPO_COLLABORATORE);
    if (tipo != '4' && tipo != '2') {
        if (!passiDelCalcolo(ctx, altriDati, false)) return;
    } else {
        sbCopiaLog(ctx, SEZIONE_IMPONIBILE_INPS, "@", b, sb::SB_IMPONIBILE_INPS, b,
                   sb::SB_IMPONIBILE_ARROTONDATO);
    }
    sbTotaliCausaliSospeseSub(ctx);
    if (ctx->flagCalcolo != 0) sbAdeguamentoFringeBenefitSub(ctx);
    if (fnScriviRecordCausaliBustaSub(ctx, 1) != 0)
        sbFermaGiaMostratoSub(ctx, "Errore in scrittura archivio: cbuste");
}

void sbRicalcolaImpostaDopoModificaDetrazioniSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    char* e = ctx->datiConguaglio;
    if (pds::lettera(b, sb::SB_RICALCOLABILE) == 'S' && fnBustaAggiornataSub(b) == 0 &&
        pds::lettera(b, sb::SB_GENERE) != 'A') {
        const Dec lorda = pds::dec(b, sb::SB_IRPEF_LORDA);
        const Dec detrazioni = fnTotaleCampiGruppoBustaSub(b, e, GruppoDetrazioniSub::Mese);
        pds::setDec(b, sb::SB_IRPEF_NETTA, lorda > detrazioni ? lorda - detrazioni : Dec{});
        // The large families' deduction the tax could not absorb is worked out again.
        pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE, Dec{}, 1);
        sbConguagliaUDATTSub(ctx, b, e);
        if (fermato(ctx)) return;
        sbCompensaCreditoImpostaSub(ctx);
        sbCalcolaCausaliRitenuteAddizionaliSub(ctx, altriDati);
        if (fermato(ctx)) return;
    }
    riportoTotaliHost(ctx);
}

int fnBustaAggiornataSub(const char* busta) {
    return pds::lettera(busta, sb::SB_AGGIORNATA) == 'S' ||
                   pds::lettera(busta, sb::SB_TOTALI_ASSISTENZA_223) == 'S'
               ? 1
               : 0;
}

void sbRicalcoloCompletoBustaSub(CalcoloBustaSubContext* ctx, char* altriDati, int conserva) {
    char* b = ctx->busta;
    if (conserva == 1) {
        ctx->importoRiportato = pds::dec(b, sb::SB_RIPORTO_PRECEDENTE);
    } else {
        ctx->totaleCausaliImponibilePrev = Dec{};
        if (fnBustaAggiornataSub(b) != 0) return;
    }
    if (pds::lettera(b, sb::SB_SENZA_AVVISI) == 'S' ||
        pds::lettera(b, sb::SB_TOTALI_ASSISTENZA_223) == 'S') {
        pds::setLettera(b, sb::SB_SENZA_AVVISI, 'N');
        pds::setLettera(b, sb::SB_TOTALI_ASSISTENZA_223, 'N');
    }
    // The 730 credits set against the debts again, and the host's tax-assistance sums into the
    // rows of their refund items.
    fnCalcolaAssistenzaFiscale730Sub(ctx, b, 0);
    sbInizializzaImponibiliBustaSub(ctx);
    if (!riportoTotaliHost(ctx)) return;
    const char tipo = pds::lettera(b, sb::SB_TIPO_COLLABORATORE);
    if (tipo != '4' && tipo != '2') {
        // A payslip that has just become the end of the collaboration (or whose end date moved)
        // takes the month's deductions and its surtax instalments again.
        if (conserva == 0 && pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S' &&
            pds::lettera(b, sb::SB_RICALCOLABILE) != 'N' &&
            (ctx->conguaglioDifferito == 0 || ctx->conguaglioDifferitoFase == 1)) {
            sbCalcolaDetrazioniMeseSub(ctx, altriDati);
            if (fermato(ctx)) return;
            sbImportiAssistenzaFiscaleRigheSub(ctx);
            sbValorizzaCausaliAddizionaliSub(ctx);
        }
        if (!passiDelCalcolo(ctx, altriDati, true)) return;
    }
    if (pds::lettera(b, sb::SB_RICALCOLABILE) == 'S') sbAdeguamentoFringeBenefitSub(ctx);
}

void sbAdeguamentoFringeBenefitSub(CalcoloBustaSubContext* ctx) {
    bool aCarico = false, aziendale = false;
    for (int k = 0; k < NUMERO_RIGHE; ++k) {
        const char* r = ctx->righe[k];
        if (personalizzazioneE(r, "FRBECO") && pds::lettera(r, rcb::RCB_SEGNO) == '-') {
            aCarico = true;
            const Dec unitario = pds::dec(r, rcb::RCB_IMPORTO_UNITARIO);
            if (ctx->eccedenzaFiscale > unitario)
                ctx->eccedenzaFiscale = ctx->eccedenzaPrevidenziale = unitario;
        } else if (personalizzazioneE(r, "FRBEAZ")) {
            aziendale = true;
        }
    }
    sbEliminaRighePersonalizzazioneSub(ctx, "FRREFI");
    sbEliminaRighePersonalizzazioneSub(ctx, "FRREPR");
    if (!ctx->eccedenzaFiscale.zero() && (aCarico || aziendale)) {
        Dec importo = ctx->eccedenzaFiscale;
        fnImpostaImportoCausaleSub(ctx, "FRREFI", '-', importo);
    }
    if (!ctx->eccedenzaPrevidenziale.zero() && aCarico) {
        Dec importo = ctx->eccedenzaPrevidenziale;
        fnImpostaImportoCausaleSub(ctx, "FRREPR", '-', importo);
    }
}

}  // namespace kal::collab
