/*
 * Decides whether the payslip's month counts towards leave accrual, and rescales an accrued
 * quantity to a yearly amount. The two month tests compare dates in the payslip with its year and
 * month, using a common threshold of 15 days. The rescaling works from the employee's master and
 * overwrites the quantity in place. The functions share the context but do not call one another.
 */
#include "payslip_engine/maturazione_ferie_busta.hpp"

#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/giorni_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
using core::Dec;

constexpr int GIORNI_MINIMI = 15;

struct Giorno {
    int anno = 0, mese = 0, giorno = 0;
};

// An empty date gives year 0, which the callers test as "no date".
Giorno giornoDi(const char* record, const pds::Campo& campo) {
    const int n = pds::data(record, campo);
    if (n <= 0) return {};
    const core::DataCivile d = core::dataDaNumero(n);
    return {d.anno, d.mese, d.giorno};
}

int confrontaMese(const Giorno& g, int anno, int mese) {
    if (g.anno != anno) return g.anno < anno ? -1 : 1;
    if (g.mese != mese) return g.mese < mese ? -1 : 1;
    return 0;
}

}  // namespace

// Starts from a full month and lets each check take it away. A non-zero answer from
// fnMeseParzialeMaturazione returns 1 at once, before the dates and `giaApplicato` are looked at.
int fnMesePienoMaturazione(CalcoloBustaContext* ctx, int* pieno, int giaApplicato, char tipo) {
    *pieno = 1;
    if (fnMeseParzialeMaturazione(ctx, tipo) != 0) return *pieno;
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int giorniMese = core::giorniNelMese(anno, mese);
    const Giorno cessazione = giornoDi(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione.anno != 0) {
        const int c = confrontaMese(cessazione, anno, mese);
        // Leaving on the 14th loses the month, leaving on the 15th keeps it.
        if (c < 0 || (c == 0 && cessazione.giorno < GIORNI_MINIMI)) *pieno = 0;
    } else {
        const Giorno fine = giornoDi(busta, bu::BU_PERIODO_FINE);
        if (fine.anno != 0) {
            const int c = confrontaMese(fine, anno, mese);
            // Brings the period's end into this month: a later end counts as the last day, an
            // earlier one as day 0, which fails the threshold.
            const int giorno = c == 0 ? fine.giorno : (c > 0 ? giorniMese : 0);
            if (giorno < GIORNI_MINIMI) *pieno = 0;
        }
    }
    const Giorno assunzione = giornoDi(busta, bu::BU_DATA_ASSUNZIONE);
    if (assunzione.anno != 0 && confrontaMese(assunzione, anno, mese) == 0) {
        const int ultimo = cessazione.anno != 0 && confrontaMese(cessazione, anno, mese) == 0
                               ? cessazione.giorno
                               : giorniMese;
        // Counts both end days. In a 31-day month, hiring on the 17th gives 31 - 17 - 14 = 0 and
        // the month stays full; the 18th gives -1.
        if (ultimo - assunzione.giorno - (GIORNI_MINIMI - 1) < 0) *pieno = 0;
    }
    if (giaApplicato != 0) *pieno = 0;
    return *pieno;
}

// Applies to worker class '4' with both event dates present; otherwise the answer is 0.
int fnPeriodoSospensioneMese(CalcoloBustaContext* ctx) {
    if (pds::lettera(ctx->anagraficaDipendente, di::DIP_CLASSE_LAVORATORE) != '4') return 0;
    const char* busta = ctx->recordBusta;
    const Giorno inizio = giornoDi(busta, bu::BU_DATA_EVENTO);
    const Giorno fine = giornoDi(busta, bu::BU_DATA_EVENTO_2);
    if (inizio.anno == 0 || fine.anno == 0) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int giorniMese = core::giorniNelMese(anno, mese);
    const int ultimo = core::numeroGiorno(anno, mese, giorniMese);
    // A period that covers the last day of the month counts without a count of days.
    if (pds::data(busta, bu::BU_DATA_EVENTO) <= ultimo &&
        ultimo <= pds::data(busta, bu::BU_DATA_EVENTO_2))
        return 1;
    if (confrontaMese(fine, anno, mese) == 0) return fine.giorno < GIORNI_MINIMI ? 0 : 1;
    if (confrontaMese(inizio, anno, mese) == 0)
        return giorniMese - inizio.giorno + 1 >= GIORNI_MINIMI ? 1 : 0;
    return 0;
}

void sbRiproporzionaMaturazione(CalcoloBustaContext* ctx, const char* annuo, char* quantita,
                                char unita) {
    const char* dip = ctx->anagraficaDipendente;
    const Dec q = Dec::carica(quantita, 7);
    const Dec orePartTime = pds::dec(dip, di::DIP_305);
    const bool importoFisso = ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                              pds::lettera(dip, di::DIP_1452) == 'S';
    // The DIP_305 hours replace the full-time hours when they are not zero and the pay is of the
    // fixed kind.
    const Dec baseOre =
        !orePartTime.zero() && importoFisso ? orePartTime : pds::dec(dip, di::DIP_ORE_TEMPO_PIENO);
    const Dec baseGiorni = pds::dec(dip, di::DIP_ORE_MENSILI);
    const Dec base = unita == 'H' ? baseOre : baseGiorni;
    const Dec dodici = Dec::daIntero(12);
    // Gives quantity / (12 × base) × yearly amount, a twelfth of the year's amount for each base
    // contained in the quantity.
    Dec x = Dec::dividi(q, dodici * base) * Dec::carica(annuo, 7);
    const Dec unitaBase = Dec::dividi(q, base);
    // When the quantity is a whole multiple of the base, the share of one base is rounded and then
    // multiplied, so the result stays an exact multiple of it. With quantity three times the base
    // and 10 a year, x is 2.5; one share, 0.8333, becomes 0.833 and the result 2.499. The zero
    // test also avoids dividing by zero.
    if (!unitaBase.zero() &&
        unitaBase == unitaBase.arrotondato(0, core::ModoArrotondamento::Difetto))
        x = Dec::dividi(x, unitaBase).arrotondato(3) * unitaBase;
    else
        x = x.arrotondato(3);
    x.salva(quantita, 7);
}

}  // namespace kal::payslip
