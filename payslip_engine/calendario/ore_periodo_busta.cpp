/*
 * Counts working and other days between the first and last day a payslip covers in its month. Both
 * counters take those bounds from the same helper, then walk the days one by one: one asks the
 * employee's yearly calendar for the day's letter, the other reads the day's record in the
 * attendance sheet. They write only to the caller's two counters and leave the payslip as it is.
 */
#include "payslip_engine/calendario/ore_periodo_busta.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace di = pds::dip;

// The day of `data` when it falls in the payslip's month and year, else 0.
int giornoNelMese(int32_t data, int anno, int mese) {
    const core::DataCivile d = core::dataDaNumero(data);
    return d.anno == anno && d.mese == mese ? d.giorno : 0;
}

// The first and the last day of the payslip's period in its month: from the hiring day (or, with
// `daDecorrenza` 1, the master's reduced-hours date) to the termination day, when they fall in it.
void periodo(const CalcoloBustaContext* ctx, const char* busta, int daDecorrenza, int* primo,
             int* ultimo) {
    const char* a = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    *primo = giornoNelMese(pds::data(a, di::DIP_DATA_ASSUNZIONE), anno, mese);
    // The reduced-hours date replaces the hiring day without being compared with it: hired on the
    // 4th with reduced hours from the 18th, the period starts on the 18th. A date in another month
    // leaves the hiring day in place.
    if (daDecorrenza == 1) {
        const int decorrenza =
            giornoNelMese(pds::data(a, di::DIP_DECORRENZA_ORE_ULTERIORI), anno, mese);
        if (decorrenza != 0) *primo = decorrenza;
    }
    if (*primo == 0) *primo = 1;
    *ultimo = giornoNelMese(pds::data(busta, bu::BU_DATA_CESSAZIONE), anno, mese);
    // Zero means that no termination falls in this month, so the period runs to its end. A last
    // day before the first one makes the callers' loops run zero times and both counts stay zero.
    if (*ultimo == 0) *ultimo = core::giorniNelMese(anno, mese);
}

}  // namespace

int fnContaGiorniLavorativiPeriodo(CalcoloBustaContext* ctx, int* lavorativi, int* altri,
                                   int daDecorrenza) {
    *lavorativi = 0;
    *altri = 0;
    std::vector<char> calendario(DIMENSIONE_RECORD * 2, '\0');
    // The counts are cleared before this read, so a caller that gets -1 finds zeros and not the
    // figures of an earlier call.
    if (fnLeggiCalendarioAnno(ctx, calendario.data()) != 0) return -1;
    int primo = 0, ultimo = 0;
    periodo(ctx, ctx->recordBusta, daDecorrenza, &primo, &ultimo);
    for (int g = primo; g <= ultimo; ++g) {
        char tipo = ' ';
        fnTipoGiornoOrario(ctx, g, &tipo, calendario.data());
        // Saturdays off, Sundays and holidays have letters of their own and all go to the other
        // days. March 2024 on a five-day calendar gives 21 working days and 10 others, five
        // Saturdays and five Sundays.
        if (tipo == 'L')
            ++*lavorativi;
        else if (tipo != 'N')
            ++*altri;
    }
    return 0;
}

int fnContaGiorniLavorativiPresenze(CalcoloBustaContext* ctx, const char* busta, int* lavorativi,
                                    int* altri, int daDecorrenza) {
    namespace pr = pds::pres;
    *lavorativi = 0;
    *altri = 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) {
        sbErroreBusta(99,
                      fmt::format("Errore <{}> in apertura archivio: pres", pres.errore()).c_str());
        return -1;
    }
    int primo = 0, ultimo = 0;
    periodo(ctx, busta, daDecorrenza, &primo, &ultimo);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int anno = pds::intero(busta, bu::BU_ANNO), mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    for (int g = primo; g <= ultimo; ++g) {
        // A day that cannot be read enters neither count, so the two may add up to less than the
        // length of the period.
        if (leggiGiornoFoglio(pres, r, dipendente, anno, mese, g) != 0) continue;
        if (pds::dec(r.data(), pr::PR_ORE) > Dec{})
            ++*lavorativi;
        else
            ++*altri;
    }
    return 0;
}

}  // namespace kal::payslip
