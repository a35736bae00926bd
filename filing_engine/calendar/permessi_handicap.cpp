/*
 * Lowers the rate of a disability-leave item by the monthly accruals of the employee's additional
 * pays and works out its total again. sbRiduciRateiPermessiHandicap filters by item class and
 * employee flags, then writes rate and amount back into the caller's `causali` at `indice`. If the
 * item ended in the month before the payslip, the pay base comes from that month's payslips: the
 * payslip reader is given fnBaseRetributivaBusta, and a BaseRetributiva carries the item code in
 * and the base out. sbTotaleVoceConMaggiorazione completes items that have both a percentage and a
 * quantity.
 */
#include "filing_engine/calendar/permessi_handicap.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dp = pds::dip;

constexpr int VOCI = 40;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;

// Payslip: the four pay components, in the order their percentages follow in the definition.
constexpr const pds::Campo* BU_COMPONENTI[] = {&bu::BU_PAGA_BASE, &bu::BU_CONTINGENZA,
                                               &bu::BU_SUPERMINIMO, &bu::BU_SCATTI};
// A character passed as an integer table code; the same '1' goes into the type field of the key.
constexpr int CODICE_TABELLA_CONTRATTI = '1';

const Dec CENTO = Dec::daIntero(100);

// The rounding routine works on a stored decimal field, so the value passes through a buffer of LD
// bytes and back. The result depends on the run's euro setting in statoCalcolo.
Dec arrotondato(Dec valore) {
    char campo[LD];
    valore.salva(campo, LD);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    return Dec::carica(campo, LD);
}

std::string_view classe(const char* causa) {
    return {pds::posto(causa, ca::CA_CLASSE), static_cast<std::size_t>(ca::CA_CLASSE.lunghezza)};
}

bool classeHandicap(const char* causa) {
    const std::string_view c = classe(causa);
    // This family matches on its first five characters; the names below must equal the whole class
    // field.
    if (c.substr(0, 5) == "ALCIN") return true;
    for (std::string_view n : {"FAHAN1", "FAHAN2", "FIHAN1", "HANDIC", "ASHAND"})
        if (c == n) return true;
    return false;
}

Dec percentuale(const char* causa, int k) {
    return pds::dec(causa, ca::CA_PERCENTUALE, k);
}

// A full 100 percent returns the amount itself and skips the division; 200 at 50 percent gives
// 100.
Dec alla(Dec importo, Dec percento) {
    return percento == CENTO ? importo : Dec::dividi(importo * percento, CENTO);
}

// A base taken from the contract or the employee, unless the company says not to or it is not set.
Dec baseMese(const char* ditta, const pds::Campo& opzione, const char* record,
             const pds::Campo& campo, Dec altrimenti) {
    // An option starting with "3" or a zero value in the record yields `altrimenti`.
    const Dec valore = pds::dec(record, campo);
    return !pds::inizia(ditta, opzione, "3") && !valore.zero() ? valore : altrimenti;
}

// Numbers months without gaps, so December of one year and January of the next differ by 1 and the
// caller needs no special case for the turn of the year.
int meseAssoluto(int anno, int mese) {
    return anno * 12 + mese - 1;
}

}  // namespace

// Callback for the payslip reader; `dati` must point to a BaseRetributiva. It returns 1 on every
// path and sets the base just at the end, so a failed read leaves the earlier value. If it runs
// for several payslips, the last one completed stands.
int fnBaseRetributivaBusta(char* busta, void* dati) {
    auto& lavoro = *static_cast<BaseRetributiva*>(dati);
    std::vector<char> causa(static_cast<std::size_t>(ca::tracciato.lunghezza), ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(lavoro.codiceCausale, 0, ' ', "/usr/pag/base/causa",
                                            causa.data(), 1) != 1)
        return 1;
    Dec somma;
    for (int k = 0; k < 4; ++k)
        somma += alla(pds::dec(busta, *BU_COMPONENTI[k]),
                      pds::dec(causa.data(), ca::CA_PERCENTUALE_COMPONENTE, k));
    std::vector<char> causali(LUNGHEZZA_RECORD, 0);
    // If the items cannot be read, the sum goes on with the four payslip components alone.
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), labor::files::MODO_LEGGI,
                                                 0) == 0) {
        int componenti = 0;
        for (int i = 0; i < VOCI; ++i) {
            if (pds::intero(causali.data(), cb::CB_CODICE, i) == 0) break;
            // Skipped items do not advance `componenti`, so they use up no percentage. The third
            // 'T' item takes occurrence 6, and from the eleventh on the total is added whole.
            if (pds::lettera(causali, cb::CB_SEGNO, i) != 'T') continue;
            const Dec totale = pds::dec(causali.data(), cb::CB_IMPORTO, i);
            // The first ten components at the definition's percentages from the fifth on.
            somma +=
                componenti < 10 ? alla(totale, percentuale(causa.data(), 4 + componenti)) : totale;
            ++componenti;
        }
    }
    std::vector<char> dipendente(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            dipendente.data(), pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_DIPENDENTE), labor::files::MODO_LEGGI, 0) != 0)
        return 1;
    // Part-time pay is scaled by hours: a sum of 1730 over 173 full-time hours, times 100 own
    // hours, gives 1000. The rounding applies to this case alone.
    if (fnIsBustaPartTime(dipendente.data(), busta) == 1)
        somma =
            arrotondato(Dec::dividi(somma, pds::dec(dipendente.data(), dp::DIP_ORE_TEMPO_PIENO)) *
                        pds::dec(dipendente.data(), dp::DIP_ORE_MENSILI_PROPRIE));
    lavoro.base = somma;
    return 1;
}

void sbBaseRetributivaMesePrecedente(const char* busta, Dec& base, int codiceCausale) {
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE) - 1;
    // January goes back to December of the year before.
    if (mese < 1) {
        mese = 12;
        --anno;
    }
    BaseRetributiva lavoro;
    lavoro.codiceCausale = codiceCausale;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, pds::intero(busta, bu::BU_DIPENDENTE), nullptr, 0, mese, ' ', 0, 0,
        fnBaseRetributivaBusta, &lavoro);
    // A zero base means that no payslip of that month yielded one; the monthly pay of the current
    // payslip then takes its place.
    base = lavoro.base.zero() ? pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE) : lavoro.base;
}

void sbTotaleVoceConMaggiorazione(const char* busta, char* causali, int indice, const char* causa,
                                  Dec importo) {
    const char unita = pds::lettera(causa, ca::CA_UNITA);
    // Stays false for unit 'M', or when no percentage is below 100 and the fifth is above 100.
    // When true, the payslip's own hourly or daily pay replaces the item's rate as the base.
    bool ridotta = false;
    if (unita != 'M') {
        for (int k = 0; k < ca::CA_PERCENTUALE.ripetizioni; ++k)
            if (percentuale(causa, k) < CENTO) ridotta = true;
        if (!(percentuale(causa, 4) > CENTO)) ridotta = true;
    }
    const Dec quantita = pds::dec(causali, cb::CB_QUANTITA, indice);
    const Dec tariffa = pds::dec(causali, cb::CB_TARIFFA, indice);
    // Without a supplement the amount handed in is stored as it is and the rate stays.
    if (pds::lettera(causa, ca::CA_MAGGIORAZIONE) != 'S') {
        pds::setDec(causali, cb::CB_IMPORTO, importo, indice);
        return;
    }
    // The mark is the byte value 1, not the character '1'. In this case `importo` is ignored, and
    // a zero quantity makes the rate itself the amount.
    if (*pds::posto(causali, cb::CB_MARCA, indice) == 1) {
        pds::setDec(causali, cb::CB_IMPORTO, quantita.zero() ? tariffa : tariffa * quantita,
                    indice);
        return;
    }
    const bool oreOGiorni = unita == 'H' || unita == 'G';
    Dec base = tariffa;
    if (ridotta && unita == 'H') base = pds::dec(busta, bu::BU_PAGA_ORARIA);
    if (ridotta && unita == 'G') base = pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
    // With an amount of 20, a base of 10 and a quantity of 8, an hourly or daily item gets 100.
    // For other units the rate is added once, without the quantity.
    pds::setDec(causali, cb::CB_IMPORTO, oreOGiorni ? importo + base * quantita : importo + tariffa,
                indice);
    // The stored rate takes in the percentage: a base of 10 at 25 percent becomes 12.5. The amount
    // above was computed from the base without it.
    if (!quantita.zero() && oreOGiorni)
        pds::setDec(
            causali, cb::CB_TARIFFA,
            base +
                Dec::dividi(base * pds::dec(causali, pds::cbuste::CB_PERCENTUALE, indice), CENTO),
            indice);
}

void sbRiduciRateiPermessiHandicap(const char* ditta, const char* dipendente, const char* busta,
                                   char* causali, int indice, const char* causa) {
    // Items of another class, or on a payslip with a positive BU_CODICE_CASSA_EDILE, keep their
    // rate and amount.
    if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) > 0 || !classeHandicap(causa)) return;
    // The order matches `mesi` below, as one index runs through both arrays.
    const bool ratei[4] = {pds::lettera(dipendente, dp::DIP_TREDICESIMA) == 'S',
                           pds::lettera(dipendente, dp::DIP_QUATTORDICESIMA) == 'S',
                           pds::lettera(dipendente, dp::DIP_QUINDICESIMA) == 'S',
                           pds::lettera(dipendente, dp::DIP_SEDICESIMA) == 'S'};
    if (!ratei[0] && !ratei[1] && !ratei[2] && !ratei[3]) return;
    std::vector<char> contratto(static_cast<std::size_t>(pds::tabco::tracciato.lunghezza), ' ');
    pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(busta, bu::BU_CONTRATTO), 2);
    pds::setLettera(contratto, pds::tabco::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    // Without the contract record the item is left unchanged, for part-time employees too.
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return;

    // 1. The months' bases of the four additional pays.
    const Dec orePieno = pds::dec(dipendente, dp::DIP_ORE_TEMPO_PIENO);
    Dec mesi[4];
    if (fnIsBustaPartTime(dipendente, busta) == 1) {
        // Part-time employees take the bases from their own record, with their own monthly hours
        // as the fallback; the others use the contract and the full-time hours.
        const Dec base305 = pds::dec(dipendente, dp::DIP_ORE_MENSILI_PROPRIE);
        mesi[0] = baseMese(ditta, pds::ditte::DT_MATURAZIONE_TREDICESIMA, dipendente,
                           dp::DIP_RAPPORTO_TREDICESIMA, base305);
        mesi[1] = baseMese(ditta, pds::ditte::DT_MATURAZIONE_QUATTORDICESIMA, dipendente,
                           dp::DIP_RAPPORTO_QUATTORDICESIMA, base305);
        // The third and fourth additional pays have no company option and take the fallback
        // directly.
        mesi[2] = mesi[3] = base305;
    } else {
        mesi[0] = baseMese(ditta, pds::ditte::DT_MATURAZIONE_TREDICESIMA, contratto.data(),
                           pds::tabco::TC_MESI_TREDICESIMA, orePieno);
        mesi[1] = baseMese(ditta, pds::ditte::DT_MATURAZIONE_QUATTORDICESIMA, contratto.data(),
                           pds::tabco::TC_MESI_QUATTORDICESIMA, orePieno);
        mesi[2] = mesi[3] = orePieno;
    }

    // 2. The pay base: the previous month's payslips for the month right after the leave.
    const int codice = pds::intero(causali, cb::CB_CODICE, indice);
    const int32_t fineVoce = pds::data(causali, cb::CB_DATA_FINE, indice);
    const int meseBusta =
        meseAssoluto(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE));
    Dec base = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
    // Without an end date the base stays the current payslip's monthly pay.
    if (fineVoce > 0) {
        const core::DataCivile fine = core::dataDaNumero(fineVoce);
        // A leave that ended in December matches a January payslip; one that ended in the
        // payslip's own month does not.
        if (meseAssoluto(fine.anno, fine.mese) + 1 == meseBusta)
            sbBaseRetributivaMesePrecedente(busta, base, codice);
    }

    // 3. The divisor of the rate.
    const Dec divisore = classe(causa) == "CON151" && pds::lettera(causa, ca::CA_UNITA) == 'G'
                             ? pds::dec(dipendente, dp::DIP_ORE_MENSILI)
                             : orePieno;

    // 4-5. One accrual per additional pay, taken off the rate.
    Dec tariffa = pds::dec(causali, cb::CB_TARIFFA, indice);
    for (int k = 0; k < 4; ++k) {
        if (!ratei[k]) continue;
        // Example: a base of 1730 with 173 for the hours, the month base and the divisor gives 10,
        // and a twelfth of it is about 0.83 before rounding.
        const Dec rateo = Dec::dividi(Dec::dividi(Dec::dividi(base, orePieno) * mesi[k], divisore),
                                      Dec::daIntero(12));
        // Each accrual is rounded by itself before it is taken off, so the result can differ from
        // rounding their sum once.
        tariffa -= arrotondato(rateo);
    }
    // Must be stored before the total is worked out, because sbTotaleVoceConMaggiorazione reads
    // the rate back from `causali`.
    pds::setDec(causali, cb::CB_TARIFFA, tariffa, indice);
    const Dec quantita = pds::dec(causali, cb::CB_QUANTITA, indice);
    Dec importo = tariffa * quantita;

    // 6. The total, with the item's supplement.
    const Dec percento = pds::dec(causali, pds::cbuste::CB_PERCENTUALE, indice);
    if (percento.zero()) {
        pds::setDec(causali, cb::CB_IMPORTO, importo, indice);
    } else if (!quantita.zero()) {
        // Just the supplement's share is passed on: a rate of 10 by 8 gives 80, and at 25 percent
        // 20. For an hourly item with supplement, when the rate itself is the base and the mark is
        // not 1, the call adds the 80 back and stores 100.
        importo = Dec::dividi(importo, CENTO) * percento;
        sbTotaleVoceConMaggiorazione(busta, causali, indice, causa, importo);
    } else if (pds::lettera(causa, ca::CA_MAGGIORAZIONE) == 'S') {
        // With a zero quantity just the rate is raised, for instance from 10 to 12.5 at 25
        // percent; the stored amount is not rewritten.
        pds::setDec(causali, cb::CB_TARIFFA, tariffa + Dec::dividi(tariffa * percento, CENTO),
                    indice);
    }
}

}  // namespace kal::filing
