/*
 * Values a CON151 row of the payslip: it makes sure the employee has an indemnity table, prepares
 * the row's pay base, takes the unit amount from the leave statement and multiplies it by the
 * row's quantity. A row whose total comes to zero is removed.
 */
#include "payslip_engine/causale_con151.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/base_retributiva.hpp"
#include "payslip_engine/chiamata_host.hpp"
#include "payslip_engine/dipendente_idoneo.hpp"
#include "payslip_engine/letture_tabelle_busta.hpp"
#include "payslip_engine/prospetto_congedo.hpp"
#include "payslip_engine/righe_causali.hpp"
#include "payslip_engine/righe_voci_legge.hpp"
#include "payslip_engine/valori_riga.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"

namespace kal::payslip {

using namespace valori;

namespace {
namespace di = pds::dip;
namespace tc = pds::tabco;

// The host's action that lets the user choose the employee's INPS indemnity table.
constexpr int AZIONE_TABELLA_INDENNITA = 33;

// Builds the key of a type '3', level 'I' record in a blank buffer and reports whether the table
// read finds it.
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
        // With no valid choice the row is left as it stands, neither valued nor removed.
        if (codice <= 0 || !tabellaIndennitaEsiste(codice)) return;
        pds::setIntero(anagrafica, di::DIP_TABELLA_INDENNITA, codice);
        // Saving the choice on the master means the next calculation finds a code and does not ask
        // again.
        fnAggiornaAnagraficaDipendente(ctx, anagrafica, 1);
    }
    fnBaseRetributivaCausale(ctx, n);
    fnBaseRetributivaCausaleElementi(ctx, n);
    const int campo = fnIndiceCausaleHandicap(ctx, n);
    char* r = riga(ctx, n);
    char valore[7];
    scrivi(valore, Dec{});
    fnProspettoIndennitaCongedo(ctx, ctx->recordBusta, anagrafica, valore, "CON151", n, nullptr,
                                campo);
    Dec unitaria = leggi(valore);
    Dec totale;
    if (!unitaria.zero()) {
        // The statement's amount is daily, so an hourly row divides it: 80 at 8 hours a day gives
        // 10, and 24 hours give 240.
        if (unita(r) == 'H') unitaria = dividi(unitaria, dec(anagrafica, di::DIP_ORE_GIORNALIERE));
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitaria);
        totale = unitaria * quantita(r);
        // A zero percentage means none applies, and the total stays whole.
        if (!percentualeRiga(r).zero()) totale = perc(totale, percentualeRiga(r));
        totale = arrotonda(totale, 0);
    }
    setDec(r, rcb::RCB_IMPORTO, totale);
    if (totale.zero()) {
        fnEliminaRigaCausale(ctx, n);
        return;
    }
    // Stored as the byte value 0 or 1, not as a letter.
    if (ctx->segnalazioni.bustaCodificata == 0)
        pds::setLettera(r, rcb::RCB_BLOCCATA, unitario(r).zero() ? 0 : 1);
}

}  // namespace kal::payslip
