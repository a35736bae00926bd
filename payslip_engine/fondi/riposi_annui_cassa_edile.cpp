/*
 * Builds the annual-rest row of a payslip from amounts and rows that are already there. A base is
 * chosen by the fund table's option, holiday and unpaid waiting hours are gathered by scanning the
 * payslip's rows, and the row is then written, the rows compacted, and the amount passed on to the
 * TFR and INPS bases. It must therefore run after the rows and fund bases it reads have been
 * valued. The two scans stop at the first row without a code, so they rely on the rows having no
 * gaps.
 */
#include "payslip_engine/fondi/riposi_annui_cassa_edile.hpp"

#include <cstring>
#include <string_view>

#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_cassa_edile.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"

namespace kal::payslip {

using namespace valori;
using namespace cassa_edile_log;

namespace {

namespace bu = pds::buste;
namespace sb = pds::sbuste;
namespace tce = pds::tabcae;
namespace ca = pds::causa;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;

Dec q(const char* r) {
    return pds::dec(r, rcb::RCB_ORE);
}
Dec ammontare(const char* r) {
    return pds::dec(r, rcb::RCB_IMPORTO);
}

}  // namespace

// Totals are cleared first and filled as the rows are met, so the return at a row with fund code
// '0' keeps what earlier rows gave and ignores all that follow, waiting rows included. Row order
// therefore affects the result.
void fnOreFestivitaCassaEdile(const CalcoloBustaContext* ctx, const char* tabella, Dec* ore,
                              Dec* importo, Dec* oreCarenza) {
    for (Dec* t : {ore, importo, oreCarenza})
        if (t != nullptr) *t = Dec{};
    const char* busta = ctx->recordBusta;
    const Dec oreGiorno = pds::dec(ctx->anagraficaDipendente, pds::dip::DIP_ORE_GIORNALIERE);
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        const char* r = riga(ctx, n);
        if (unaDelle(r, {"FECSOG", "FECSOH", "FERETG", "FERETH", "FERSOG", "FERSOH"})) {
            if (pds::lettera(r, rcb::RCB_CODICE_CASSA_EDILE) == '0') return;
            // A quantity not in hours is taken as days and multiplied by the master's daily hours:
            // 2 days at 8 hours give 16. The waiting hours below work the other way round, with
            // only 'G' converted, and at the payslip's daily hours.
            if (ore != nullptr)
                *ore += pds::lettera(r, rcb::RCB_UNITA) == 'H' ? q(r) : q(r) * oreGiorno;
            if (importo != nullptr) *importo += ammontare(r);
        } else if (personalizzazione(r, "MCAREN") && oreCarenza != nullptr &&
                   fnCassaEdileSenzaAliquote(busta) == 0 &&
                   pds::dec(tabella, tce::TCE_ALIQUOTE, 0).zero()) {
            *oreCarenza = pds::lettera(r, rcb::RCB_UNITA) == 'G'
                              ? q(r) * pds::dec(busta, bu::BU_ORE_GIORNALIERE)
                              : q(r);
        }
    }
}

// Unlike the holiday totals, both results are required and are written without a null test.
void sbOreCarenzaSenzaImporto(const CalcoloBustaContext* ctx, Dec* ore, Dec* valore) {
    *ore = Dec{};
    *valore = Dec{};
    const char* busta = ctx->recordBusta;
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        // The value is worked out again from the running hours at each row, so it ends as hourly
        // pay times total hours: rows of 8 and 4 hours at 10.00 give 80.00 and then 120.00.
        const char* r = riga(ctx, n);
        if (!(personalizzazione(r, "CAREN") || personalizzazione(r, "MCAREN")) ||
            !ammontare(r).zero())
            continue;
        *ore += pds::lettera(r, rcb::RCB_UNITA) == 'G'
                    ? q(r) * pds::dec(busta, bu::BU_ORE_GIORNALIERE)
                    : q(r);
        *valore = pds::dec(busta, bu::BU_PAGA_ORARIA) * *ore;
    }
}

void sbCausaleRiposiAnnuiCassaEdile(CalcoloBustaContext* ctx, const char* tabella, char* altriDati,
                                    const char* sbuste) {
    char* busta = ctx->recordBusta;
    const Dec percentuale = pds::dec(tabella, tce::TCE_PERC_AGGIUNTIVA);
    if (percentuale.zero()) return;
    const std::string_view opzioni = pds::testo(tabella, tce::TCE_1996);
    // A blank or unknown option leaves the base at zero. The virtual amounts need both the second
    // option 'S' and a record to read them from.
    const char opzione = opzioni.empty() ? ' ' : opzioni[0];
    const bool virtuali = opzioni.size() > 1 && opzioni[1] == 'S' && sbuste != nullptr;
    Dec b;
    if (opzione == '1')
        b = pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE);
    else if (opzione == '2')
        b = pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE);
    else if (opzione == '3')
        b = pds::dec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE);
    if (virtuali) b += pds::dec(sbuste, sb::SB_IMPONIBILE_VIRTUALE_CE);
    // Up to here the payslip is only read, so with a zero percentage or no positive base its rows
    // stay exactly as they are.
    if (!(b > Dec{})) return;

    // An existing RIPOSI row is reused in its place; otherwise the first free row is taken. With
    // neither, the item is not placed.
    int n = fnTrovaRigaPersonalizzazione(ctx, "RIPOSI");
    for (int i = 0; n < 0 && i < RIGHE; ++i)
        if (codiceRiga(ctx, i) <= 0) n = i;
    if (n < 0) return;
    // The old row goes before the definition is read and the payslip kind checked, so an item that
    // turns out to be excluded does not stay behind with its former amount.
    fnEliminaRigaCausale(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    if (fnLeggiCausalePersonalizzazione("RIPOSI", definizione) != 1) return;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) return;
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_ORE, Dec{});

    Dec h;
    fnOreFestivitaCassaEdile(ctx, tabella, &h, nullptr, nullptr);
    if (virtuali) h += pds::dec(sbuste, sb::SB_IMPONIBILE_VIRTUALE_CE_2);
    // Only base '1' takes in the waiting hours without an amount, and then hours and value go in
    // together, so that quantity and base cover the same time.
    if (opzione == '1') {
        Dec w, v;
        sbOreCarenzaSenzaImporto(ctx, &w, &v);
        if (!w.zero() && !v.zero()) {
            h += w;
            b += v;
        }
    }
    const char unita = pds::lettera(r, rcb::RCB_UNITA);
    // With 16 holiday hours and an 8-hour day, 20 days worked give 22 on a row in days, and 160
    // hours worked give 176 on a row in hours. For any other unit the quantity stays zero.
    Dec quantita;
    if (unita == 'G')
        quantita = Dec::daIntero(pds::intero(busta, bu::BU_GIORNI)) +
                   arrotonda(dividi(h, pds::dec(busta, bu::BU_ORE_GIORNALIERE)), 0);
    else if (unita == 'H')
        quantita = pds::dec(busta, bu::BU_ORE_LAVORATE) + h;
    pds::setDec(r, rcb::RCB_ORE, quantita);
    pds::setDec(r, rcb::RCB_PERCENTUALE, percentuale);
    // The amount is fixed first and the unit value derived from it, so the row's amount does not
    // depend on how the division comes out: a base of 2000.00 at 5 percent gives 100.00, which
    // over 20 days is 5.00 a day.
    const Dec importo = arrotonda(perc(b, percentuale), 0);
    // A row on days or hours with no quantity carries its amount as the unit value.
    const bool perUnita = (unita == 'G' || unita == 'H') && !quantita.zero();
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, perUnita ? Dec::dividi(importo, quantita) : importo);
    pds::setDec(r, rcb::RCB_IMPORTO, importo);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    // The INPS flag and a copy of the description are taken now because compacting may move the
    // rows, after which r can point at another item. For the same reason the row is searched for
    // again below.
    const bool inps = pds::lettera(r, rcb::RCB_CODICE_PREVIDENZIALE) == '1';
    const std::string descrizione(pds::testo(r, rcb::RCB_DESCRIZIONE));
    sbCompattaRigheCausali(ctx);
    if (const int m = fnTrovaRigaPersonalizzazione(ctx, "RIPOSI"); m >= 0)
        sbImponibileTFRCausale(ctx, altriDati, m);
    if (inps)
        piu(ctx, LOG_INPS_NETTO, busta, bu::BU_IMPONIBILE_INPS_NETTO_CE, importo,
            descrizione.c_str());
}

}  // namespace kal::payslip
