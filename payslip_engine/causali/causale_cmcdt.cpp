/*
 * Values a row at its full pay, then takes off what an earlier row paid and spreads the rest over
 * the quantity.
 */
#include "payslip_engine/causali/causale_cmcdt.hpp"

#include "payslip_engine/causali/base_retributiva.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"

namespace kal::payslip {

using namespace valori;

void sbValorizzaCausaleCMCDT(CalcoloBustaContext* ctx, int n) {
    char oraria[7] = {}, giornaliera[7] = {};
    fnBaseRetributivaCausale(ctx, n);
    fnBaseRetributivaCausaleElementi(ctx, n);
    sbPagaOrariaGiornalieraCausale(ctx, n, oraria, giornaliera);
    // What the CMCIN item above it already pays for the same absence.
    Dec giaPagato;
    // Only rows above n are searched, and the one found must already have its unit amount and
    // quantity.
    for (int i = 0; i < n; ++i) {
        const char* c = riga(ctx, i);
        if (personalizzazione(c, "CMCIN")) {
            giaPagato = unitario(c) * quantita(c);
            break;
        }
    }
    char* r = riga(ctx, n);
    const Dec q = quantita(r);
    const Dec paga = q * leggi(unita(r) == 'H' ? oraria : giornaliera);
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, paga);
    const Dec resto = paga - giaPagato;
    setDec(r, rcb::RCB_IMPORTO, resto);
    if (resto.zero()) {
        fnEliminaRigaCausale(ctx, n);
        return;
    }
    // The unit amount is worked back from what is left: 5 days at 100.00 less 300.00 already paid
    // leave 200.00, so 40.00 a day.
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, dividi(resto, q));
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
}

}  // namespace kal::payslip
