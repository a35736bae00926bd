/*
 * Counts an employee's attendance-sheet days by the timetable letter on each record, opening the
 * sheet for the length of a call. One function checks a plain range of days and gives up at the
 * first that is not a rest day. The other first works out its range from the month's summary, the
 * payslip's period and, when asked, a start date in the master, then counts working and rest days.
 * Both pass over a day without a record and go on to the next.
 */
#include "payslip_engine/presenze/giorni_periodo_presenze.hpp"

#include <algorithm>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace pr = pds::pres;
namespace rp = pds::ripres;

// The day of `data` within `anno`/`mese`: `prima` for an earlier month (or no date), `dopo` for a
// later one.
int giornoNelMese(int32_t data, int anno, int mese, int prima, int dopo) {
    // The caller chooses the two out-of-month results so that its range comes out whole or empty.
    // In a 30-day month a period start in a later month gives 31, past the last day, and an end in
    // an earlier month gives 0, before the first.
    if (data <= 0) return prima;
    const core::DataCivile c = core::dataDaNumero(data);
    if (c.anno * 12 + c.mese < anno * 12 + mese) return prima;
    if (c.anno * 12 + c.mese > anno * 12 + mese) return dopo;
    return c.giorno;
}

}  // namespace

int fnGiorniPresenzeTuttiRiposo(int dipendente, int primo, int ultimo, int mese, int anno) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    std::vector<char> record(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    bool visto = false;
    for (int g = std::max(primo, 1); g <= ultimo; ++g) {
        if (leggiGiornoFoglio(pres, record, dipendente, anno, mese, g) != 0) continue;
        if (pds::lettera(record.data(), pr::PR_FESTIVO) != 'S') return 0;
        visto = true;
    }
    // Days without a record are skipped above, so a range with none at all must still answer 0.
    return visto ? 1 : 0;
}

void sbContaGiorniPresenzePeriodo(CalcoloBustaContext* ctx, const char* busta, int* lavorativi,
                                  int* riposo, int daDecorrenza) {
    *lavorativi = 0;
    *riposo = 0;
    const int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> riepilogo(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    fnLeggiRipres(dipendente, anno, mese, riepilogo.data());
    // The letter in the buffer decides, not the result of the read. Both counts are already 0, so
    // this and the later early returns leave them set.
    if (pds::lettera(riepilogo.data(), rp::RP_TIPO) != 'R') return;
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    if (inizio > pds::data(busta, bu::BU_DATA)) return;
    const int giorniMese = core::giorniNelMese(anno, mese);
    int primo = pds::intero(busta, bu::BU_NUMERO) == 0
                    ? 1
                    : giornoNelMese(inizio, anno, mese, 1, giorniMese + 1);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    const int ultimo = fine == 0 ? giorniMese : giornoNelMese(fine, anno, mese, 0, giorniMese);
    if (daDecorrenza != 0) {
        const int32_t decorrenza =
            pds::data(ctx->anagraficaDipendente, pds::dip::DIP_DECORRENZA_ORE_ULTERIORI);
        // Both out-of-month results are 0, so a date in an earlier or later month, or none, leaves
        // the range alone. Inside the month the later day wins: a date on the 10th does not move a
        // period that starts on the 15th.
        const int giorno = giornoNelMese(decorrenza, anno, mese, 0, 0);
        if (giorno > 0) primo = std::max(primo, giorno);
    }
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return;
    std::vector<char> record(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    for (int g = primo; g <= ultimo; ++g) {
        if (leggiGiornoFoglio(pres, record, dipendente, anno, mese, g) != 0) continue;
        const char genere = pds::lettera(record.data(), pr::PR_FESTIVO);
        // Another letter adds to neither count, so the two need not add up to the days with a
        // record.
        if (genere == 'N') ++*lavorativi;
        if (genere == 'S') ++*riposo;
    }
}

}  // namespace kal::payslip
