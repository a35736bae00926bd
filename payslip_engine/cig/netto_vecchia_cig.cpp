/*
 * Adds to the payslip's records the hourly quotas of two extra pays that still fit under an hourly
 * ceiling. fnNettoVecchiaCIG takes the pays the employee accrues, asks fnQuotaNettaVecchiaCIG for
 * each one's hourly figure and multiplies it by the row's hours. The product goes through a logged
 * addition into one or both target records, so existing amounts grow instead of being replaced.
 */
#include "payslip_engine/cig/netto_vecchia_cig.hpp"

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_cassa_edile.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace di = pds::dip;
using core::Dec;

// Log fields of the accruals in deduction of the 13th and 14th pay, and of their CIG share.
constexpr int LOG_DETRAZIONE[2] = {353, 354};
constexpr int LOG_DETRAZIONE_CIG[2] = {357, 358};

constexpr const char* DESCRIZIONE = "Totale netto vecchia CIG";

// The figure taken at the integration percentage, when one is set.
Dec allaPercentuale(Dec valore, Dec percentuale) {
    // A zero percentage means that none applies, so the figure passes whole instead of becoming
    // zero.
    if (percentuale.zero()) return valore;
    return valori::dividi(valore * percentuale, valori::cento());
}

// field[k] += v, logged under `log`.
void aggiungi(CalcoloBustaContext* ctx, int log, char* record, const pds::Campo& c, int k, Dec v) {
    char importo[7];
    valori::scrivi(importo, v);
    const LogCalcoliArg posto{c.offsetDi(k), 0, calclog::ARG_NUMERO};
    piu_dec_log(ctx, log, "", record, posto, importo, cassa_edile_log::testoLog(DESCRIZIONE),
                record, posto);
}

}  // namespace

int fnQuotaNettaVecchiaCIG(CalcoloBustaContext*, const QuoteVecchiaCig& quote, int quale,
                           Dec& quota) {
    const Dec p = quote.percentualeIntegrazione;
    const Dec paga = allaPercentuale(quote.pagaOrariaContrattuale, p);
    const Dec somma = allaPercentuale(quote.sommaQuote, p);
    // Pay and quotas are scaled by the percentage, the ceiling is not. With pay 10, quotas 2,
    // percentage 80 and ceiling 9, the scaled 8 + 1.6 passes 9, so the quota is 9 - 8 = 1.
    if (paga >= quote.massimaleOrario)
        quota = Dec{};
    else if (paga + somma < quote.massimaleOrario)
        quota = allaPercentuale(quote.quotaOraria[quale & 3], p);
    else
        quota = quote.massimaleOrario - paga;
    return 0;
}

void fnNettoVecchiaCIG(CalcoloBustaContext* ctx, const QuoteVecchiaCig& quote, char* altriDati,
                       int riga) {
    const char* anagrafica = ctx->anagraficaDipendente;
    const pds::Campo* matura[2] = {&di::DIP_TREDICESIMA, &di::DIP_QUATTORDICESIMA};
    for (int k = 0; k < 2; ++k) {
        if (pds::lettera(anagrafica, *matura[k]) != 'S') continue;
        Dec quota;
        fnQuotaNettaVecchiaCIG(ctx, quote, k, quota);
        const Dec q = quota * quote.ore;
        if (altriDati != nullptr)
            aggiungi(ctx, LOG_DETRAZIONE[k], altriDati, ab::AB_DETRAZIONE_RATEI, k, q);
        // The two bookings are independent: a null altriDati skips the first one only, and this
        // one needs both a row and an adjustment record.
        if (riga != -1 && ctx->datiNuovoConguaglio != nullptr)
            aggiungi(ctx, LOG_DETRAZIONE_CIG[k], ctx->datiNuovoConguaglio, ab::AB_NC_DEDUZIONI, k,
                     q);
    }
}

}  // namespace kal::payslip
