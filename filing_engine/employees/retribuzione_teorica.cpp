/*
 * Builds one payslip's theoretical pay from the first of three sources that applies: the monthly
 * amount of an entertainment contract, the figure already on the payslip, or a total put together
 * from base, items, fund and absences. The first two overwrite the result field and return at
 * once; the third adds to it, so several payslips can build up in one record. Amounts pass between
 * steps as 7-byte decimals in local buffers that the called routines fill or change in place.
 */
#include "filing_engine/employees/retribuzione_teorica.hpp"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/avvisi_lavoratore.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/esclusione_settimane.hpp"
#include "filing_engine/calendar/giorni_teorici_mese.hpp"
#include "filing_engine/calendar/riproporzione_importo.hpp"
#include "filing_engine/cig/totali_causali_solidarieta.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/retribuzione_cassa_edile_teorica.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/scala_retribuzione.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
namespace ca = pds::causa;
namespace tr = pds::tele_r;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RECORD = 2048;
// The contract table's monthly record of an entertainment contract.
constexpr char TABCO_SPETTACOLO = '4';
constexpr char TABCO_MENSILE = 'M';

// A decimal amount held in a buffer of its own.
Dec valore(const char* importo) {
    return Dec::carica(importo, LD);
}

// The monthly amount of the entertainment worker's contract, zero when there is none. A
// contract the contract table lacks gives none either, and the report names it: the
// theoretical pay is then taken from the payslip, not from the contract the worker names.
Dec importoContrattoSpettacolo(const char* parametri, const char* dipendente, const char* busta) {
    if (*pds::posto(dipendente, dp::DIP_TIPO_DIPENDENTE) != 'D' ||
        *pds::posto(dipendente, dp::DIP_REGIME_COOPERATIVA) == 'S')
        return Dec();
    const std::string_view codice = pds::testo(dipendente, dp::DIP_CODICE_CONTRATTO_SPETTACOLO);
    // Two spaces or two null bytes count as no code and return before the lookup, so no warning is
    // raised. The explicit length 2 is needed: from the literal alone the view of null bytes would
    // be empty.
    if (codice == std::string_view("  ", 2) || codice == std::string_view("\0\0", 2)) return Dec();
    // One buffer serves as search key and as output: kind, code and level are set over blanks,
    // then a successful read leaves the contract record here.
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    *pds::posto(contratto.data(), pds::tabco::TC_TIPO) = TABCO_SPETTACOLO;
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(dipendente, dp::DIP_CODICE_CONTRATTO_SPETTACOLO), 2);
    *pds::posto(contratto.data(), pds::tabco::TC_LIVELLO) = TABCO_MENSILE;
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, TABCO_SPETTACOLO, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1) {
        sbAvvisoBustaDipendente(
            pds::intero(parametri, pds::parametri::PAR_AZIENDA), dipendente, busta,
            fmt::format("e' di un lavoratore dello spettacolo il cui contratto {:.2} manca nella "
                        "tabella dei contratti: la retribuzione teorica e' presa dalla busta.",
                        codice));
        return Dec();
    }
    // A record found with a zero amount returns zero without a warning, and the caller then goes
    // on to its next source.
    return pds::dec(contratto.data(), pds::tabco::TC_IMPORTO);
}

// The month-bound body items of the payslip, each as its definition reduces it.
Dec vociMensili(const char* vociBusta) {
    Dec totale;
    std::array<char, LUNGHEZZA_RECORD> causa;
    causa.fill(' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(vociBusta, cb::CB_CODICE, i);
        // The first code below 1 ends the list, so items placed after a gap are not counted.
        if (codice < 1) break;
        if (*pds::posto(vociBusta, cb::CB_SEGNO, i) != 'C') continue;
        // The read comes first in the test because `causa` is reused from item to item: after a
        // failed read it must not be examined, as it can still hold the previous definition.
        if (fnLeggiCausa(codice, causa.data()) != 1 || *pds::posto(causa.data(), ca::CA_575) != 'S')
            continue;
        Dec importo = pds::dec(vociBusta, cb::CB_IMPORTO, i);
        // The item's halving code.
        const char riduzione = *pds::posto(causa.data(), ca::CA_ASSOGGETTATA);
        // Code '2' counts half the item, 300 giving 150. Code '3' takes off rate times quantity:
        // with rate 8 and quantity 10, 100 gives 20. With other codes the item counts in full.
        if (riduzione == '2') {
            importo = arrotondatoValuta(Dec::dividi(importo, Dec::daIntero(2)));
        } else if (riduzione == '3') {
            importo -= pds::dec(causa.data(), ca::CA_ALIQUOTA_QUANTITA) *
                       pds::dec(vociBusta, cb::CB_QUANTITA, i);
            // At rate 8 and quantity 15, 100 would give -20; it counts as zero so that one item
            // cannot reduce the others.
            if (importo.segno() < 0) importo = Dec();
        }
        totale += importo;
    }
    return totale;
}

}  // namespace

void sbValorizzaRetribuzioneTeorica(const char* parametri, const char* recordAzienda,
                                    const char* dipendente, const char* busta, char* risultato,
                                    const char* vociBusta, char* scala) {
    // Done ahead of the null checks, so a caller that passes `scala` finds it cleared even when
    // another pointer is null and nothing else is computed.
    if (scala != nullptr)
        for (int k = 0; k < pds::scala_retribuzione::SR_VALORI.ripetizioni; ++k)
            pds::setDec(scala, pds::scala_retribuzione::SR_VALORI, Dec(), k);
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr ||
        busta == nullptr || risultato == nullptr || vociBusta == nullptr || scala == nullptr)
        return;

    const Dec contratto = importoContrattoSpettacolo(parametri, dipendente, busta);
    // The contract amount replaces what the field held: two payslips at 1,500 leave 1,500, not
    // 3,000. The absence total is left untouched on this path.
    if (!contratto.zero()) {
        pds::setDec(risultato, tr::TR_RETRIBUZIONE_TEORICA, contratto);
        return;
    }
    // The bytes are copied as they stand, without conversion, so both fields must keep the same
    // decimal format and length. This too replaces the earlier value.
    if (*pds::posto(dipendente, dp::DIP_ORE_DICHIARATE) == 'S' ||
        *pds::posto(dipendente, dp::DIP_1831) == 'S') {
        // The theoretical pay the payroll already computed.
        std::memcpy(pds::posto(risultato, tr::TR_RETRIBUZIONE_TEORICA),
                    pds::posto(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
                    tr::TR_RETRIBUZIONE_TEORICA.lunghezza);
        return;
    }

    const int anno = pds::intero(parametri, pds::parametri::PAR_ANNO);
    const int mese = pds::intero(parametri, pds::parametri::PAR_MESE);
    Dec totale, vociMese, fondo;
    char assenze[LD] = {};
    char assenzeCorpo[LD] = {};
    if (fnEsclusioneCausaleSettimane(recordAzienda, pds::intero(dipendente, dp::DIP_NUMERO), anno,
                                     mese) == 0) {
        // Absences come in two amounts: `assenze` is scaled below together with the base,
        // `assenzeCorpo` is deducted as it comes.
        sbTotaliCausaliSolidarieta(recordAzienda, dipendente, busta, vociBusta, assenze,
                                   assenzeCorpo);

        if (*pds::posto(busta, bu::BU_GENERE) == 'B') {
            int lavorati = 0, periodo = 0;
            char oreLavorate[LD];
            char orePeriodo[LD];
            char giorniLavorati[LD];
            char giorniPeriodo[LD];
            sbGiorniTeoriciMese(parametri, recordAzienda, dipendente, busta, &lavorati, &periodo,
                                oreLavorate, orePeriodo);
            Dec::daIntero(lavorati).salva(giorniLavorati, LD);
            Dec::daIntero(periodo).salva(giorniPeriodo, LD);
            char importo[LD];
            std::memcpy(importo, pds::posto(busta, bu::BU_RETRIBUZIONE_MENSILE), LD);
            // The additional payslip's base brought to the full month, and the absences with it.
            const auto alMese = [&](char* valore) {
                sbRiproporzionaImporto(dipendente, busta, scala, valore,
                                       pds::posto(dipendente, dp::DIP_ORE_MENSILI), giorniLavorati,
                                       pds::posto(dipendente, dp::DIP_ORE_TEMPO_PIENO), oreLavorate,
                                       pds::posto(busta, bu::BU_ORE));
            };
            const auto alPeriodo = [&](char* valore) {
                sbRiproporzionaImporto(dipendente, busta, scala, valore, giorniLavorati,
                                       giorniPeriodo, oreLavorate, orePeriodo, nullptr);
            };
            alMese(importo);
            if (!valore(assenze).zero()) alMese(assenze);
            const bool ogniGiorno = *pds::posto(dipendente, dp::DIP_CLASSE_ORARIO) == '3' &&
                                    *pds::posto(dipendente, dp::DIP_MODO_RIPROPORZIONE) == 'S';
            // The second scaling runs when either end of the payslip's period differs from the
            // month's: in March 2024, 1 to 31 skips it and 11 to 31 needs it.
            if (!ogniGiorno &&
                (pds::data(busta, bu::BU_PERIODO_INIZIO) != core::numeroGiorno(anno, mese, 1) ||
                 pds::data(busta, bu::BU_PERIODO_FINE) !=
                     core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno)))) {
                alPeriodo(importo);
                // The absences must go through the same steps as the base, or the subtraction
                // below would mix amounts on different scales.
                if (!valore(assenze).zero()) alPeriodo(assenze);
            }
            totale = valore(importo);
            // Stored before items, fund and absences come in, so it is the bare scaled base, and
            // before `scala` goes to the fund routine.
            pds::setDec(scala, pds::scala_retribuzione::SR_IMPORTO_MESE, totale);
        }

        char cassaEdile[LD] = {};
        sbRetribuzioneCassaEdile(parametri, recordAzienda, dipendente, busta, vociBusta, cassaEdile,
                                 nullptr, scala);
        fondo = valore(cassaEdile);
        vociMese = vociMensili(vociBusta);
    }

    totale = totale + vociMese + fondo - valore(assenze) - valore(assenzeCorpo);
    // Base 2,000, items 150, fund 50 and absences of 300 and 100 give 1,800. The floor keeps a
    // payslip whose absences exceed its pay from lowering what earlier calls added; the absences
    // are still recorded in full below.
    if (totale.segno() < 0) totale = Dec();
    // Because this adds, the record must start from the right value and the same payslip must not
    // be passed twice.
    pds::setDec(risultato, tr::TR_RETRIBUZIONE_TEORICA,
                pds::dec(risultato, tr::TR_RETRIBUZIONE_TEORICA) + totale);
    // The solidarity-fund absences.
    pds::setDec(risultato, tr::TR_ASSENZE_FONDO_SOLIDARIETA,
                pds::dec(risultato, tr::TR_ASSENZE_FONDO_SOLIDARIETA) + valore(assenze) +
                    valore(assenzeCorpo));
}

}  // namespace kal::filing
