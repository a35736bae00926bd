/*
 * Works out the amount on which a payslip row is valued, by adding percentages of four pay
 * elements to percentages of the payslip's type 'T' rows. fnImportiAssoggettatiCausale drives the
 * work: it gets the two partial sums from sbImportiMensilitaAggiuntiveCausale, adds them, rescales
 * the sum to integrative hours for some employees, then divides it by the row's unit. The order
 * matters, because each step overwrites the same 7-byte output buffer that the next one reads.
 * With a log field of zero or more the arithmetic goes through the logging routines, otherwise it
 * is done directly on Dec values.
 */
#include "payslip_engine/mensilita_tfr/importi_mensilita.hpp"

#include <string>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/regole_comuni/ratei_mensilita.hpp"
#include "payslip_engine/testata/base_ferie.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;

// The two counts split one percentage array of the row: indexes 0 to 3 belong to the pay elements,
// 4 to 13 to the header items.
constexpr int COLONNE_ELEMENTI = 4;
constexpr int COLONNE_TESTATA = 10;

// A column of 100 returns the value untouched, without going through the percentage arithmetic;
// 1200 at column 50 gives 600.
Dec allaColonna(Dec valore, Dec colonna) {
    return colonna == cento() ? valore : perc(valore, colonna);
}

// The result also steers the base lookup and the exclusions: 1 for the 13th month, 2 for the 14th,
// and 0 skips both. The names match as prefixes, so TREDIP and QUATTP rows get 1 and 2 as well.
int selettoreMensilita(const char* r) {
    if (personalizzazione(r, "TREDI") || personalizzazione(r, "ANTTRE")) return 1;
    if (personalizzazione(r, "QUATT") || personalizzazione(r, "ANTQUA")) return 2;
    return 0;
}

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// For an employee paid by the hour, the amount subject to the 13th-month items TREDI and ANTTRE
// (the 14th-month QUATT and ANTQUA) accrued monthly is worked per contractual hour and brought to
// the integrative hours of that pay; not for the part-time rows TREDIP and QUATTP, nor on the
// additional payslip of that very pay.
void sbOreIntegrativeMensilita(CalcoloBustaContext* ctx, const char* r, char* importoOut,
                               int campoLog) {
    if (!unaDelle(r, {"TREDI", "TREDIP", "QUATT", "QUATTP", "ANTTRE", "ANTQUA"})) return;
    char ore13[7], ore14[7];
    // Both start at zero, so hours the lookup leaves unset count as zero rather than as stray
    // bytes.
    scrivi(ore13, Dec{});
    scrivi(ore14, Dec{});
    fnParametriMensilitaAggiuntiveTabco(ctx, ore13, ore14, 1);
    if (ctx->mensilitaAggiuntive.tipoRetribuzione != 'M') return;
    const char* busta = ctx->recordBusta;
    const bool aggiuntiva = pds::lettera(busta, bu::BU_GENERE) == 'A';
    const char sottogenere = pds::lettera(busta, bu::BU_SOTTOGENERE);
    const char* ore = nullptr;
    const char* testo = nullptr;
    // TREDIP also matches TREDI, hence the explicit exclusion. When neither branch applies, `ore`
    // stays null and the amount is left as it came.
    if (((personalizzazione(r, "TREDI") && !personalizzazione(r, "TREDIP")) ||
         personalizzazione(r, "ANTTRE")) &&
        !(aggiuntiva && sottogenere == 'T')) {
        ore = ore13;
        testo = "Ore integrative di 13-esima";
    } else if (((personalizzazione(r, "QUATT") && !personalizzazione(r, "QUATTP")) ||
                personalizzazione(r, "ANTQUA")) &&
               !(aggiuntiva && sottogenere == 'Q')) {
        ore = ore14;
        testo = "Ore integrative di 14-esima";
    }
    if (ore == nullptr) return;
    const char* a = ctx->anagraficaDipendente;
    // Both branches do the same sum: 1730 over 173 full-time hours is 10 an hour, which at 160
    // integrative hours becomes 1600.
    if (campoLog >= 0) {
        div_buf_log(ctx, campoLog, "&&", importoOut, testoLog(""),
                    pds::posto(a, di::DIP_ORE_TEMPO_PIENO), testoLog(""), importoOut, testoLog(""));
        mul_buf_log(ctx, campoLog, "&&", importoOut, testoLog(""), ore, testoLog(testo), importoOut,
                    testoLog(""));
    } else {
        scrivi(importoOut,
               dividi(leggi(importoOut), pds::dec(a, di::DIP_ORE_TEMPO_PIENO)) * leggi(ore));
    }
}

}  // namespace

void sbImportiMensilitaAggiuntiveCausale(CalcoloBustaContext* ctx, char* elementi, char* testata,
                                         int n, int soloMensilita) {
    const char* r = riga(ctx, n);
    const char* busta = ctx->recordBusta;
    const int selettore = selettoreMensilita(r);
    Dec primo = dec(busta, bu::BU_PAGA_BASE);
    if (selettore != 0) {
        char base[7] = {};
        // The looked-up base replaces the payslip's base pay only when the call answers non-zero;
        // otherwise the base pay stands.
        if (fnBaseFerieTabellaQualifica(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                        base, selettore) != 0)
            primo = leggi(base);
    }
    // The flag concerns the 14th month alone: a 13th-month row still counts the BU_SCATTI element.
    const bool senzaScatti =
        selettore == 2 && pds::lettera(ctx->datiSupplementariDipendente,
                                       pds::dipa::DA_SENZA_SCATTI_QUATTORDICESIMA) == 'S';
    const Dec valori[COLONNE_ELEMENTI] = {primo, dec(busta, bu::BU_CONTINGENZA),
                                          dec(busta, bu::BU_SUPERMINIMO),
                                          senzaScatti ? Dec{} : dec(busta, bu::BU_SCATTI)};
    Dec e;
    for (int i = 0; i < COLONNE_ELEMENTI; ++i)
        e += allaColonna(valori[i], dec(r, rcb::RCB_PERCENTUALI_PAGA, i));
    Dec t;
    int k = 0;
    // The first row with code 0 ends the scan, so the rows must be kept without gaps.
    for (int i = 0; i < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, i) != 0; ++i) {
        const char* x = riga(ctx, i);
        if (lettera(x, rcb::RCB_TIPO) != 'T') continue;
        if (soloMensilita != 0 && lettera(x, rcb::RCB_VALE_PER_MENSILITA) != '1') continue;
        // An exclusion from either source is enough to drop the item, and rows with selector 0 are
        // not tested at all.
        if (selettore != 0 &&
            (fnElementoEsclusoBaseFerie(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                        codiceRiga(ctx, i), selettore) != 0 ||
             fnElementoEsclusoBaseFerieContratto(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                                 busta, codiceRiga(ctx, i), selettore) != 0))
            continue;
        // The column follows the count of items accepted so far, not the row's position: the third
        // accepted item reads index 6. From the eleventh on there is no column left and the whole
        // amount is added.
        t += k < COLONNE_TESTATA
                 ? allaColonna(importo(x), dec(r, rcb::RCB_PERCENTUALI_PAGA, COLONNE_ELEMENTI + k))
                 : importo(x);
        ++k;
    }
    scrivi(elementi, e);
    scrivi(testata, t);
}

int fnImportiAssoggettatiCausale(CalcoloBustaContext* ctx, int n, char* importoOut, int campoLog) {
    const char* r = riga(ctx, n);
    const char* a = ctx->anagraficaDipendente;
    char elementi[7], testata[7];
    // The final 0 admits type 'T' rows even when they are not marked as counting for the
    // additional pays.
    sbImportiMensilitaAggiuntiveCausale(ctx, elementi, testata, n, 0);
    scrivi(importoOut, Dec{});
    if (campoLog >= 0) {
        piu_dec_log(ctx, campoLog, "&&", elementi,
                    testoLog("Totale elementi fissi assoggettato alla causale"), testata,
                    testoLog("Totale importo causali di testata assoggettato alla causale"),
                    importoOut, testoLog(""));
    } else {
        scrivi(importoOut, leggi(elementi) + leggi(testata));
    }
    const char* codicePaga = ctx->tabelle.codiceRetribuzioneQualifica;
    const bool orario = (codicePaga[0] == 'O' || codicePaga[0] == 'I') && codicePaga[1] == '2';
    const bool partTimeOre = pds::lettera(a, di::DIP_FLAG_PART_TIME) == 'S' &&
                             !pds::dec(a, di::DIP_ORE_MENSILI_PROPRIE).zero();
    // This must precede the unit division, since it expects the whole amount.
    if (orario || partTimeOre) sbOreIntegrativeMensilita(ctx, r, importoOut, campoLog);
    // It stays zero for other units, and is zero too when the employee's hours are; the division
    // is then skipped and the amount stays whole. With unit 'M', 2400 becomes 200.
    Dec divisore;
    switch (unita(r)) {
        case 'G': divisore = dec(a, di::DIP_ORE_MENSILI); break;
        case 'H': divisore = dec(a, di::DIP_ORE_TEMPO_PIENO); break;
        case 'M': divisore = Dec::daIntero(12); break;
        default: break;
    }
    if (!divisore.zero()) {
        if (campoLog >= 0) {
            char d[7];
            scrivi(d, divisore);
            div_buf_log(ctx, campoLog, "&&", importoOut, testoLog(""), d, testoLog(""), importoOut,
                        testoLog(""));
        } else {
            scrivi(importoOut, dividi(leggi(importoOut), divisore));
        }
    }
    // Rounding down comes last, so no later step works on a cut figure; with a non-zero currency
    // flag the amount is not rounded here.
    if (valoriModulo().flagValuta == 0)
        scrivi(importoOut, leggi(importoOut).arrotondato(0, core::ModoArrotondamento::Difetto));
    return 0;
}

}  // namespace kal::payslip
