/*
 * Corrects the net taxable base and withholding of notice and TFR-like indemnities in two settings
 * that share the SBuste fields and a state byte. During a calculation, the code first totals the
 * month's other payslips, then walks the context's rows in order, because remaining totals pass
 * from one row to the next when excess over a ceiling is allotted. For a stored payslip, it clears
 * the TFR record's fields, loads all the pay-item definitions, and only then moves amounts, since
 * a RITTFR item is treated differently when other separately taxed items are present.
 */
#include "payslip_engine/imposta/tassazione_altre_indennita_tfr.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/aliquota_tfr.hpp"
#include "payslip_engine/regole_comuni/altre_indennita_tfr.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace rcb = pds::riga_causale_busta;
namespace sb = pds::sbuste;
using namespace valori;

// Matches by prefix, so any text beginning with PREAV, PREESO or RITTFR qualifies; a shorter or
// blank text does not.
bool indennitaTFR(const char* r) {
    const std::string_view p = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
    return p.substr(0, 5) == "PREAV" || p.substr(0, 6) == "PREESO" || p.substr(0, 6) == "RITTFR";
}

}  // namespace

int fnTotaleImponibileInpsMese(CalcoloBustaContext* ctx, const char* busta, char* totale) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return 0;
    }
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const bool senzaBase = genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) != 'N' &&
                           ctx->segnalazioni.bustaCodificata != 0 &&
                           pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 0;
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
    const std::span<char> immagine(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    // The fields before the kind are copied as the fixed part of the key. Blank kind and number 0
    // sort before any 'A' or 'B' payslip, so the walk starts ahead of the month's first one.
    std::memcpy(r.data(), busta, static_cast<std::size_t>(bu::BU_GENERE.offset));
    pds::setLettera(r.data(), bu::BU_GENERE, ' ');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    // The sum starts from what the caller passes in, so `totale` must already hold a valid
    // decimal; a caller wanting this figure alone clears it first.
    Dec t = leggi(totale);
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char* l = r.data();
        // Records come in key order, so the first one with a different leading part ends the walk.
        if (std::memcmp(l, busta, static_cast<std::size_t>(bu::BU_GENERE.offset)) != 0) break;
        const char g = pds::lettera(l, bu::BU_GENERE);
        if (g != 'A' && g != 'B') continue;
        // Leaves out the payslip itself and the later ones of its kind. For additional payslip 2,
        // number 1 counts while 2 and 3 do not; the other kind is not limited by number.
        if (g == genere && pds::intero(l, bu::BU_NUMERO) >= numero) continue;
        if (g == 'B' && senzaBase) continue;
        t += pds::dec(l, bu::BU_IMPONIBILE_CONTRIBUTI);
    }
    scrivi(totale, t);
    return 0;
}

// Adds only corrections to the SBuste taxable base, never the item's own net amount. With state
// 'N' those corrections are still made, but the withholding stays untouched.
void sbTassazioneAltreIndennitaTFR(CalcoloBustaContext* ctx) {
    char* sbuste = ctx->datiSBuste;
    const char* busta = ctx->recordBusta;
    if (sbuste == nullptr) return;
    const char stato = pds::lettera(sbuste, sb::SB_STATO_ALTRE_INDENNITA_TFR);
    if (stato != 'S' && stato != 'N') return;
    char inps[DIMENSIONE_RECORD] = {};
    if (fnLeggiTabellaBusta(pds::intero(busta, bu::BU_ANNO), 0, 'A', "/usr/pag/base/dinps", inps,
                            1) != 1)
        return;
    const bool aggiuntivaConguaglio = pds::lettera(busta, bu::BU_GENERE) == 'A' &&
                                      pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N' &&
                                      pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' &&
                                      ctx->modoCalcolo != 5;
    const Dec massimale =
        pds::dec(inps, aggiuntivaConguaglio ? pds::dinps::DI_VALORE_41 : pds::dinps::DI_COPPIA_B);
    const Dec aliquotaEccedenza = pds::dec(inps, pds::dinps::DI_ALIQUOTA_BUSTA);
    char altreBuste[7];
    scrivi(altreBuste, Dec{});
    fnTotaleImponibileInpsMese(ctx, busta, altreBuste);

    // `b` is the excess still to be allotted at the reduced rate, and `w` is the indemnity base
    // from the current row onward. The allotment relies on `w` starting as the total of the rows
    // with contribution code '1'.
    Dec b = pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI) +
            pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE);
    Dec w = pds::dec(sbuste, sb::SB_BASE_INPS_ALTRE_INDENNITA_TFR);
    // The indemnities are taken out of the month's base here because the loop puts them back one
    // row at a time, to find the row that crosses the ceiling.
    Dec imponibileMese = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) + leggi(altreBuste) -
                         pds::dec(sbuste, sb::SB_BASE_INPS_ALTRE_INDENNITA_TFR);
    Dec precedente, ridottaPrecedente;
    const Dec e = leggi(ctx->valutazione.aliquotaContributiva) -
                  leggi(ctx->valutazione.riduzioneAliquotaContributiva);
    const Dec aliquotaRidotta = pds::dec(busta, bu::BU_ALIQUOTA_DIPENDENTE_MASSIMALE);
    const bool fineAnno = pds::lettera(busta, bu::BU_GENERE) == 'B' &&
                          (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' ||
                           pds::intero(busta, bu::BU_MESE) == 12);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int annoFiscale = pds::intero(busta, bu::BU_ANNO_FISCALE);
    auto ritenuta = [&](const char* r, Dec importo) {
        if (stato != 'S') return;
        char a[7], rit[7];
        scrivi(a, importo);
        sbRitenutaAltraIndennita(rit, busta, anno, dipendente, annoFiscale, a,
                                 pds::lettera(r, rcb::RCB_CODICE_FISCALE),
                                 pds::posto(r, rcb::RCB_PERCENTUALE_FISCALE));
        aggiungi(sbuste, sb::SB_RITENUTA_ALTRE_INDENNITA_TFR, leggi(rit));
    };
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (!indennitaTFR(r)) continue;
        const Dec a = pds::dec(r, rcb::RCB_IMPORTO);
        // A row without contribution code '1' is withheld on its full amount and leaves the
        // running totals alone, so it takes no share of either excess.
        if (pds::lettera(r, rcb::RCB_CODICE_PREVIDENZIALE) != '1') {
            ritenuta(r, a);
            continue;
        }
        // The previous contributory row leaves the remaining base only now, so `w` still includes
        // the current row when the excess is compared with it.
        w -= precedente;
        Dec netto = a - arrotonda(Dec::dividi(a * e, cento()), 0);
        b -= ridottaPrecedente;
        // The excess falls on the last rows. With w = 1000, b = 300 and rows of 600 and 400, the
        // first gets nothing, as 600 is not above 700; at the second w is 400, so 400 - (400 -
        // 300) = 300 is at the reduced rate.
        if (b.segno() > 0) {
            Dec x;
            if (b >= w)
                x = a;
            else if (a > w - b)
                x = a - (w - b);
            ridottaPrecedente = x;
            // Contributions were taken off at the full rate `e`, so the difference between the
            // rates is given back: 300 with rates of 10 and 6 returns 12.
            const Dec restituita = arrotonda(Dec::dividi(x * (e - aliquotaRidotta), cento()), 0);
            netto += restituita;
            aggiungi(sbuste, sb::SB_IMPONIBILE_ALTRE_INDENNITA_TFR, restituita);
        }
        Dec eccedenza;
        // At year end the annual excess is also allotted to the last rows. `fascia` needs no
        // reduction between rows because `w` shrinks: with 300 of excess and two rows of 200, the
        // first takes 100 and the second, with w = 200, takes all 200.
        if (fineAnno) {
            const Dec fascia = pds::dec(busta, bu::BU_ECCEDENZA_FASCIA_ANNUA);
            if (pds::dec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE).segno() > 0 &&
                fascia.segno() > 0) {
                if (fascia > w)
                    eccedenza = a;
                else if (a > w - fascia)
                    eccedenza = a - (w - fascia);
            }
        } else if (pds::dec(busta, bu::BU_IMPORTO_DATI_INPS).segno() > 0) {
            // Once the month's base has reached the ceiling, the whole row is in excess. With a
            // ceiling of 4000 and a base of 3800, a row of 500 brings it to 4300 and has 300 in
            // excess; the next row is then wholly in excess.
            if (imponibileMese >= massimale) {
                eccedenza = a;
            } else {
                imponibileMese += a;
                if (imponibileMese >= massimale) eccedenza = imponibileMese - massimale;
            }
        }
        const Dec trattenuta = arrotonda(Dec::dividi(eccedenza * aliquotaEccedenza, cento()), 0);
        netto -= trattenuta;
        aggiungi(sbuste, sb::SB_IMPONIBILE_ALTRE_INDENNITA_TFR, -trattenuta);
        ritenuta(r, netto);
        precedente = a;
    }
}

// The state byte makes the transfer happen once: a second call would otherwise deduct the same
// amounts from the payslip again. It is set to 'N' and the three fields are cleared before
// anything is read.
void sbAdeguaCampiImponibileERitenuteAltreIndennitaTFREsportato(char* busta, char* tfr) {
    if (busta == nullptr || tfr == nullptr) return;
    const char stato = pds::lettera(tfr, sb::SB_STATO_ALTRE_INDENNITA_TFR);
    if (stato == 'S' || stato == 'N') return;
    pds::setLettera(tfr, sb::SB_STATO_ALTRE_INDENNITA_TFR, 'N');
    for (const pds::Campo* c :
         {&sb::SB_IMPONIBILE_ALTRE_INDENNITA_TFR, &sb::SB_BASE_INPS_ALTRE_INDENNITA_TFR,
          &sb::SB_RITENUTA_ALTRE_INDENNITA_TFR})
        pds::setDec(tfr, *c, Dec{});
    // Called from outside a payslip calculation: the currency of the payslip's year.
    labor::svc4::fnSettaGestioneEuro_LireW32(0, pds::intero(busta, bu::BU_ANNO),
                                             &valoriModulo().flagValuta);
    std::vector<char> conguaglio(DIMENSIONE_RECORD, '\0'), causali(DIMENSIONE_RECORD, '\0');
    // On a failed read the payslip's amounts are still unchanged, and the TFR record stays at 'N'
    // with zero amounts, so a later call on it returns at once.
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), 1, 1) != 0 ||
        labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0)
        return;
    char aliquota[7];
    scrivi(aliquota, dec(busta, bu::BU_ALIQUOTA) +
                         dec(conguaglio.data(), pds::abuste::AB_NC_ALIQUOTA_LAVORATORE));

    std::vector<std::vector<char>> definizioni;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice <= 0) break;
        std::vector<char> d(DIMENSIONE_RECORD, '\0');
        // A definition that cannot be read is kept as zeros instead of being skipped, because the
        // position in the list also selects the item's amount in the pay-item record.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", d.data(),
                                                1) != 1)
            std::fill(d.begin(), d.end(), '\0');
        definizioni.push_back(std::move(d));
    }
    auto classeDi = [](const std::vector<char>& d) { return pds::testo(d.data(), ca::CA_CLASSE); };
    // Settled over all the items before any amount moves, since a RITTFR item may stand ahead of
    // the other indemnity that requires the split.
    bool altre = false;
    for (const std::vector<char>& d : definizioni) {
        if (lettera(d.data(), ca::CA_CODICE_FISCALE) == '6' && classeDi(d) != "RITTFR") {
            altre = true;
            break;
        }
    }
    bool divise = false;
    for (std::size_t i = 0; i < definizioni.size(); ++i) {
        const std::vector<char>& d = definizioni[i];
        const std::string_view p = classeDi(d);
        const char previdenziale = lettera(d.data(), ca::CA_ASSOGGETTAMENTO);
        char importo[7];
        std::memcpy(importo, pds::posto(causali.data(), cb::CB_IMPORTO, static_cast<int>(i)), 7);
        if (p.substr(0, 5) == "PREAV" || p == "PREESO") {
            sbAdeguaCampiImponibileERitenuteAltreIndennitaTFR(busta, tfr, aliquota, importo,
                                                              previdenziale);
            continue;
        }
        if (p != "RITTFR" || lettera(d.data(), ca::CA_CODICE_FISCALE) != '6') continue;
        // With other indemnities in the same payslip fields, only this item's share moves: its net
        // base, and the withholding recomputed on it at the percentage in BU_1504. A net base of
        // 1000 at 23 moves 230.
        if (altre) {
            char m[7], x[7];
            sbImponibileRitenutaAltraIndennita(m, x, aliquota, importo, previdenziale);
            aggiungi(tfr, sb::SB_IMPONIBILE_ALTRE_INDENNITA_TFR, leggi(m));
            aggiungi(tfr, sb::SB_BASE_INPS_ALTRE_INDENNITA_TFR, leggi(x));
            aggiungi(busta, bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6, -leggi(m));
            const Dec ritenuta = arrotonda(perc(leggi(m), dec(busta, bu::BU_1504)), 0);
            aggiungi(tfr, sb::SB_RITENUTA_ALTRE_INDENNITA_TFR, ritenuta);
            aggiungi(busta, bu::BU_IMPOSTA_ULTERIORE, -ritenuta);
            divise = true;
        } else {
            // With no other separately taxed item, both payslip fields are moved whole, keeping
            // the withholding already computed. They are then zeroed, so a second RITTFR item
            // would add nothing.
            const Dec imponibile = dec(busta, bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6);
            aggiungi(tfr, sb::SB_IMPONIBILE_ALTRE_INDENNITA_TFR, imponibile);
            if (previdenziale == '1')
                aggiungi(tfr, sb::SB_BASE_INPS_ALTRE_INDENNITA_TFR, imponibile);
            aggiungi(tfr, sb::SB_RITENUTA_ALTRE_INDENNITA_TFR,
                     dec(busta, bu::BU_IMPOSTA_ULTERIORE));
            pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6, Dec{});
            pds::setDec(busta, bu::BU_IMPOSTA_ULTERIORE, Dec{});
        }
        // Reached only by a RITTFR item with tax code '6'; the notice items have already left
        // through `continue`.
        pds::setLettera(tfr, sb::SB_STATO_ALTRE_INDENNITA_TFR, 'S');
    }
    // Shares computed item by item can exceed what the payslip holds: 900 less two shares of 500
    // gives -100, which is brought to 0. The whole transfer needs no such floor, as it sets both
    // fields to zero itself.
    if (divise) {
        for (const pds::Campo* c :
             {&bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6, &bu::BU_IMPOSTA_ULTERIORE})
            if (dec(busta, *c) < Dec{}) pds::setDec(busta, *c, Dec{});
    }
}

}  // namespace kal::payslip
