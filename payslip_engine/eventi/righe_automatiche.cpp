/*
 * Counts the days of the pay period on which an employee's attendance sheet gives a right to the
 * INDSOS item. fnGiorniPresenzaINDSOS first collects the periods of the payslip's statements, then
 * walks the sheet day by day and looks up the day's events in the event table. The two local tests
 * decide whether a marked event still counts when its day falls in one of those periods. The
 * pay-item loader takes the count as the starting quantity of the INDSOS row.
 */
#include "payslip_engine/eventi/righe_automatiche.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/eventi/prospetti_busta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_lavoro.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

// The event entries of a day of the attendance sheet that the board's attendance looks at.
constexpr int EVENTI_PRESENZA_VITTO = 4;

bool eventoDiAssenzaCoperta(std::string_view classe) {
    for (const char* c : {"MAL", "MAO", "INF", "MAF"})
        if (classe.starts_with(c)) return true;
    return false;
}

bool giornoNeiPeriodi(int32_t giorno, const PeriodoProspetto* periodi) {
    // Unused entries keep a start of 0 and are skipped; the first and last day both belong to the
    // period.
    for (int i = 0; i < MASSIMO_PERIODI_PROSPETTI; ++i)
        if (periodi[i].inizio != 0 && giorno >= periodi[i].inizio && giorno <= periodi[i].fine)
            return true;
    return false;
}

}  // namespace

void fnGiorniPresenzaINDSOS(CalcoloBustaContext* ctx, int* giorni) {
    *giorni = 0;
    const char* busta = ctx->recordBusta;
    PeriodoProspetto periodi[MASSIMO_PERIODI_PROSPETTI] = {};
    const bool conPeriodi = fnPeriodiProspettiBusta(ctx, busta, periodi) > 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return;
    const int primo = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO)).giorno;
    const int ultimo = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE)).giorno;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
    std::vector<char> evento(DIMENSIONE_RECORD, 0);
    // Only the day numbers of the two dates are used, together with the reference month and year.
    // A first day of 0 ends the loop at once and leaves the count at 0.
    for (int giorno = primo; giorno >= 1 && giorno <= ultimo; ++giorno) {
        if (leggiGiornoFoglio(pres, r, dipendente, ctx->annoRiferimento, ctx->meseRiferimento,
                              giorno) != 0)
            continue;
        const int32_t data = core::numeroGiorno(ctx->annoRiferimento, ctx->meseRiferimento, giorno);
        for (int k = 0; k < EVENTI_PRESENZA_VITTO; ++k) {
            std::fill(evento.begin(), evento.end(), '\0');
            if (fnLeggiTabellaEventi(pds::intero(r.data(), pds::pres::PR_EVENTO, k),
                                     evento.data()) != 1 ||
                pds::lettera(evento.data(), pds::eventi::EV_PRESENZA_VITTO) != 'S')
                continue;
            // Without statement periods no marked event is held back. An event covered by a period
            // is passed over but the loop goes on, so a covered event in slot 0 and another marked
            // event in slot 1 still make the day count. The break keeps a day with several marked
            // events at one.
            if (!eventoDiAssenzaCoperta(pds::testo(evento.data(), pds::eventi::EV_MARCA)) ||
                !conPeriodi || !giornoNeiPeriodi(data, periodi)) {
                ++*giorni;
                break;
            }
        }
    }
}

}  // namespace kal::payslip
