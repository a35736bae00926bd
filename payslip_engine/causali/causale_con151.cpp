/*
 * Values a leave row from the daily pay that the indemnity statement works out. It first makes
 * sure that the employee has an indemnity table, asking the host for one if needed, then prepares
 * the pay base, and only after that calls the statement. The steps from daily pay to amount run
 * through the logging arithmetic, so the figures shown to the user are the ones used. A row that
 * comes to zero is removed.
 */
#include "payslip_engine/causali/causale_con151.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/base_retributiva.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/prospetto_congedo.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_voci_legge.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"

namespace kal::payslip {

using namespace valori;

namespace {
namespace di = pds::dip;
namespace tc = pds::tabco;

// The host's action that lets the user choose the employee's INPS indemnity table.
constexpr int AZIONE_TABELLA_INDENNITA = 33;

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The table's code goes into the contract number of the key, with type '3' and level 'I'; the rest
// of the record stays blank.
bool tabellaIndennitaEsiste(int codice) {
    std::vector<char> record(2048, ' ');
    pds::setLettera(record.data(), tc::TC_TIPO, '3');
    pds::setIntero(record.data(), tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(record.data(), tc::TC_LIVELLO, 'I');
    return fnLeggiTabellaBusta(0, 0, '3', "/usr/pag/base/tabco", record.data(), 0) == 1;
}
}  // namespace

void sbCalcolaCausaleCON151(CalcoloBustaContext* ctx, int n) {
    char* anagrafica = ctx->anagraficaDipendente;
    if (pds::intero(anagrafica, di::DIP_TABELLA_INDENNITA) == 0) {
        const int codice = fnChiamaHost(ctx, AZIONE_TABELLA_INDENNITA);
        // Without a valid choice the row keeps what was entered and the employee's card is not
        // touched.
        if (codice <= 0 || !tabellaIndennitaEsiste(codice)) return;
        // The choice is put on the card in memory and passed on for updating, so the next row that
        // uses this card does not ask again.
        pds::setIntero(anagrafica, di::DIP_TABELLA_INDENNITA, codice);
        fnAggiornaAnagraficaDipendente(ctx, anagrafica, 1);
    }
    fnBaseRetributivaCausale(ctx, n);
    fnBaseRetributivaCausaleElementi(ctx, n);
    // The row's steps go through the calculation log under its own field, cleared first.
    const int campo = fnIndiceCausaleHandicap(ctx, n);
    // A negative field index switches the log off through a null context; the calls below are
    // still made, since they also produce the values.
    CalcoloBustaContext* log = campo >= 0 ? ctx : nullptr;
    if (log != nullptr) calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), campo);
    char* r = riga(ctx, n);
    char giornaliera[7];
    // Starting from zero separates two outcomes: a failed statement leaves the row alone, while
    // one that succeeds with no daily pay leads to the row's removal.
    scrivi(giornaliera, Dec{});
    // A statement that could not be made leaves the row as it was entered: no daily pay is known.
    if (fnProspettoIndennitaCongedo(ctx, ctx->recordBusta, anagrafica, giornaliera, "CON151", n,
                                    nullptr, campo) == 0)
        return;
    char valore[7];
    scrivi(valore, Dec{});
    movebyte_log(log, campo, "&", valore, testoLog(""), giornaliera, testoLog("Imponibile causale"),
                 7);
    Dec totale;
    if (leggi(valore).zero()) {
        if (log != nullptr) calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), campo);
    } else {
        const bool ore = unita(r) == 'H';
        // For a row in hours the daily pay becomes hourly first: 80.00 a day over 8 hours gives
        // 10.00, and 6 hours then give 60.00.
        if (ore)
            div_buf_log(log, campo, "&", valore, testoLog(""),
                        pds::posto(anagrafica, di::DIP_ORE_GIORNALIERE),
                        testoLog("Ore lavorative giornaliere"), valore, testoLog(""));
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, leggi(valore));
        char risultato[7];
        mul_buf_log(log, campo, "&", valore, testoLog(""), pds::posto(r, rcb::RCB_ORE),
                    testoLog(ore ? "Ore causale" : "Giorni causale"), risultato, testoLog(""));
        // A percentage of zero means that none is set, so the full pay stands instead of becoming
        // nothing.
        if (!percentualeRiga(r).zero())
            perc_dec_log(log, campo, "&", risultato, testoLog(""),
                         pds::posto(r, rcb::RCB_PERCENTUALE), testoLog("Percentuale causale"),
                         risultato, testoLog(""));
        ArrotondLire_Euro_log(log, campo, "@", risultato, testoLog(""), 0,
                              valoriModulo().flagValuta != 0 ? 1 : 0);
        totale = leggi(risultato);
    }
    setDec(r, rcb::RCB_IMPORTO, totale);
    if (totale.zero()) {
        fnEliminaRigaCausale(ctx, n);
        return;
    }
    // A row with a unit amount is locked and one without is unlocked, but the lock is left as it
    // is when `bustaCodificata` is set.
    if (ctx->segnalazioni.bustaCodificata == 0)
        pds::setLettera(r, rcb::RCB_BLOCCATA, unitario(r).zero() ? 0 : 1);
}

}  // namespace kal::payslip
