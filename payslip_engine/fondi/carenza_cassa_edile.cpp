/*
 * Prices a sickness row of a payslip with a building workers' fund. The table's first rate picks
 * the path: a nonzero rate is the percentage applied to a value derived from the worker's monthly
 * pay, less the table's deductions if it asks for them; a zero rate empties the row and reworks
 * the payslip's fund bases instead. Results go into row n and the payslip record reached through
 * the shared context. Rows before n must already be filled, because the zero-rate path reads them
 * again.
 */
#include "payslip_engine/fondi/carenza_cassa_edile.hpp"

#include <cstring>
#include <string_view>

#include "payslip_engine/calendario/ore_lavorabili_calendario.hpp"
#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/fondi/integrazione_malattia.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/mensilita_tfr/importi_mensilita.hpp"
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tce = pds::tabcae;
namespace tc = pds::tabco;
namespace s5 = labor::svc5;

char byteTabella(const char* t, const pds::Campo& f, std::size_t i) {
    return pds::testo(t, f)[i];
}

// The hours of a row: days at the payslip's daily hours for a daily row.
Dec oreRiga(const CalcoloBustaContext* ctx, const char* r) {
    // Any unit other than 'G' counts as hours already; 2 days at 8 daily hours give 16.
    return unita(r) == 'G' ? quantita(r) * pds::dec(ctx->recordBusta, bu::BU_ORE_GIORNALIERE)
                           : quantita(r);
}

// 1 when the worker's INPS indemnity record asks for the additional-pay header items only.
int soloMensilita(const CalcoloBustaContext* ctx) {
    // The same buffer serves as search key and result: blanked, given type, contract number and
    // level, then read. A failed read counts as "not asked" and gives 0.
    char r[DIMENSIONE_RECORD];
    std::memset(r, ' ', sizeof r);
    pds::setLettera(r, tc::TC_TIPO, '3');
    pds::setIntero(r, tc::TC_CONTRATTO_NUMERO,
                   pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_INDENNITA));
    pds::setLettera(r, tc::TC_LIVELLO, 'I');
    if (fnLeggiTabellaBusta(0, 0, '3', "/usr/pag/base/tabco", r, 0) != 1) return 0;
    return pds::lettera(r, tc::TC_MENSILITA_CARENZA) == '2' ? 1 : 0;
}

}  // namespace

// Takes the fund's percentage deductions off the unit value of row n. Here importo is never
// deducted: it is only compared with the table's threshold in mode '3'. If the table cannot be
// read, the row stays as it is.
void sbNettoTrattenuteCassaEdile(CalcoloBustaContext* ctx, const char* importo, int n) {
    char t[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE), t))
        return;
    char* r = riga(ctx, n);
    const Dec confronto = leggi(importo);
    const Dec soglia = pds::dec(t, tce::TCE_SOGLIA_ORE);
    const char modo = pds::lettera(ctx->recordBusta, bu::BU_MODO_CASSA_EDILE);
    Dec totale;
    for (int i = 0; i < tce::VOCI_VERSAMENTO; ++i) {
        const Dec prima = Dec::carica(t + s5::getSpzVersamentiTabCE_W32(i, 2), 7);
        const Dec seconda = Dec::carica(t + s5::getSpzVersamentiTabCE_W32(i, 30), 7);
        if (prima.zero() && seconda.zero()) continue;
        Dec aliquota;
        // The first rate applies when the item's selector is '0' or it has no second rate;
        // otherwise the payslip's mode decides. In mode '3' the comparison is strict: with a
        // threshold of 160, a value of 160 takes the second rate and 161 the first. Under any
        // other mode the item is left out.
        if (*(t + s5::getSpzVersamentiTabCE_W32(i, 25)) == '0' || seconda.zero())
            aliquota = prima;
        else if (modo == '1')
            aliquota = prima;
        else if (modo == '2')
            aliquota = seconda;
        else if (modo == '3')
            aliquota = confronto > soglia ? prima : seconda;
        else
            continue;
        // Each deduction is rounded by itself and taken on the untouched unit value, so rates do
        // not compound: 10% and 5% of 1000 remove 150, leaving 850.
        totale += arrotonda(perc(unitario(r), aliquota), 0);
    }
    // The deductions are per unit: they come off the unit value, from which the amount follows.
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitario(r) - totale);
}

void sbValoriOrariCassaEdile(CalcoloBustaContext* ctx, int n, const char* fattore) {
    char* r = riga(ctx, n);
    const char* a = ctx->anagraficaDipendente;
    char t[DIMENSIONE_RECORD];
    leggiTabellaCassaEdile(pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE), t);
    const std::string_view codice(ctx->tabelle.codiceRetribuzioneQualifica, 2);
    const Dec proprie = pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE);
    // The worker's own monthly hours act only as a switch here; their value enters no formula
    // below.
    const bool oreProprie =
        (codice == "O2" || codice == "I2" || pds::lettera(a, dip::DIP_FLAG_PART_TIME) == 'S') &&
        !proprie.zero();
    char elementi[7], testata[7];
    sbImportiMensilitaAggiuntiveCausale(ctx, elementi, testata, n, soloMensilita(ctx));
    const Dec importoMese = leggi(elementi) + leggi(testata);
    const Dec oreGiorno = pds::dec(a, dip::DIP_ORE_GIORNALIERE);
    const Dec orario = pds::dec(a, dip::DIP_ORE_TEMPO_PIENO);
    const Dec giornaliero = pds::dec(a, dip::DIP_ORE_MENSILI);
    const Dec partTime = pds::dec(a, dip::DIP_PERCENTUALE_PART_TIME);
    Dec giorno;
    // With own hours and no part-time percentage, 1600 a month over 160 hours at 8 a day gives 80.
    // With a percentage, 2080 over a divisor of 26 at 50% gives 40. Only these two cases are
    // rounded.
    if (oreProprie && partTime.zero())
        giorno = arrotonda(dividi(importoMese, orario) * oreGiorno, 0);
    else if (oreProprie)
        giorno = arrotonda(perc(dividi(importoMese, giornaliero), partTime), 0);
    else
        giorno = dividi(importoMese, giornaliero);
    const Dec ora = dividi(importoMese, orario);
    const bool conAliquote = fnCassaEdileSenzaAliquote(ctx->recordBusta) == 0;
    const bool regolaTabella = byteTabella(t, tce::TCE_RETFIG_IMPONIBILI, 1) != 'S' && conAliquote;
    const Dec ore587 = pds::dec(t, tce::TCE_587);
    const bool oraria = unita(r) == 'H';
    Dec v;
    if (regolaTabella) {
        const Dec mensili = pds::dec(a, dip::DIP_ORE_CARENZA_CASSA_EDILE);
        if (oreProprie && partTime.zero()) {
            // Without hours set on the worker, five sixths of the daily hours are paid: 8 a day
            // gives about 6.67.
            const Dec m = !mensili.zero()
                              ? mensili
                              : Dec::dividi(oreGiorno * Dec::daIntero(5), Dec::daIntero(6));
            v = dividi(giorno, oreGiorno) * m;
        } else {
            if (!ore587.zero())
                v = ora * (!mensili.zero() ? mensili : ore587);
            else
                v = oraria ? ora : giorno;
            if (oreProprie) v = perc(v, partTime);
        }
    } else if (oreProprie) {
        v = oraria ? dividi(giorno, oreGiorno) : giorno;
    } else {
        v = oraria ? ora : giorno;
    }
    const Dec f = leggi(fattore);
    Dec valore = f == cento() ? v : perc(v, f);
    // Under the table's rule v covers a whole day, so an hourly row needs it brought back to one
    // hour: 12 an hour for 6 table hours is 72, a 50% factor makes 36, and 8 daily hours give 4.5.
    if ((!oreProprie || regolaTabella) && !ore587.zero() && oraria)
        valore = dividi(valore, oreGiorno);
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    // Must follow the store above and precede the amount below, since the deduction step reads and
    // rewrites the row's unit value.
    if (byteTabella(t, tce::TCE_RETFIG_IMPONIBILI, 2) == 'S') {
        char ore[7];
        fnOreLavorabiliMeseDaCalendario(ctx, ore);
        sbNettoTrattenuteCassaEdile(ctx, ore, n);
    }
    // A zero unit value clears the flag and leaves the row's existing amount unwritten.
    if (!unitario(r).zero()) {
        setDec(r, rcb::RCB_IMPORTO, unitario(r) * quantita(r));
        pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    } else {
        pds::setLettera(r, rcb::RCB_BLOCCATA, 0);
    }
}

void sbCarenzaMalattiaCassaEdile(CalcoloBustaContext* ctx, char* altriDati, int n) {
    char* busta = ctx->recordBusta;
    char t[DIMENSIONE_RECORD];
    leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t);
    const Dec oreRigaN = oreRiga(ctx, riga(ctx, n));
    pds::setDec(busta, bu::BU_IMPONIBILE_CASSA_EDILE, Dec{});
    const char prospetto = byteTabella(t, tce::TCE_MENSILITA_IN_BUSTA, 1);
    // The fund base is always restarted from zero, the bonus and provision bases only for these
    // table options.
    if (prospetto == ' ' || prospetto == '3' || prospetto == '\0') {
        pds::setDec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE, Dec{});
        pds::setDec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, Dec{});
    }
    char lavoro[7] = {};
    sbIntegrazioneMalattia(ctx, lavoro, altriDati);
    Dec ore = leggi(lavoro) + oreRigaN;
    // Adds earlier MCAREN rows to the hours of row n and those from sbIntegrazioneMalattia: 40,
    // plus 16 for row n, plus 8 earlier makes 64.
    for (int k = 0; k < n; ++k)
        if (personalizzazione(riga(ctx, k), "MCAREN")) ore += oreRiga(ctx, riga(ctx, k));
    scrivi(lavoro, ore);
    // A nonzero result ends the work here, with the bases already cleared and the earlier type 'C'
    // rows not passed through the base calculation again.
    if (sbCalcolaDifferenzaMalattiaCassaEdile(ctx, lavoro) != 0) return;
    for (int k = 0; k < n; ++k)
        if (pds::lettera(riga(ctx, k), rcb::RCB_TIPO) == 'C') sbImponibileCassaEdileCausale(ctx, k);
}

void sbCausaleCassaEdileMalattia(CalcoloBustaContext* ctx, char* altriDati, int n) {
    char* busta = ctx->recordBusta;
    // Without a fund code, or when the payslip's fund works without rates, the row is left
    // untouched.
    if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) == 0 || fnCassaEdileSenzaAliquote(busta) != 0)
        return;
    char t[DIMENSIONE_RECORD];
    leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t);
    char* r = riga(ctx, n);
    const Dec carenza = pds::dec(t, tce::TCE_ALIQUOTE, 0);
    if (carenza.zero()) {
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
        setDec(r, rcb::RCB_IMPORTO, Dec{});
        pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
        sbCarenzaMalattiaCassaEdile(ctx, altriDati, n);
        return;
    }
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
    char fattore[7];
    scrivi(fattore, carenza);
    sbValoriOrariCassaEdile(ctx, n, fattore);
}

}  // namespace kal::payslip
