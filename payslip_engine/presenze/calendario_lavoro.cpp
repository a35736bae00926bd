#include "payslip_engine/presenze/calendario_lavoro.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/presenze/giorni_settimana_presenze.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/calendario_nazionale.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
using core::Dec;

constexpr int LUNGHEZZA_CALENDARIO = 768;

}  // namespace

int fnContaGiorniCalendario(CalcoloBustaContext* ctx, char* giorni, char* ore, int tipo, int mese,
                            int anno) {
    const int meseSalvato = ctx->meseRiferimento;
    const int annoSalvato = ctx->annoRiferimento;
    ctx->meseRiferimento = mese;
    ctx->annoRiferimento = anno;
    char record[LUNGHEZZA_CALENDARIO];
    const int letto =
        fnLeggiCalendarioAnnoMese(ctx, record, pds::intero(ctx->recordBusta, bu::BU_ANNO), mese);
    ctx->meseRiferimento = meseSalvato;
    ctx->annoRiferimento = annoSalvato;
    if (letto != 0) return 1;

    int primo = 1;
    int ultimo = fnGiorniMese(mese, anno);
    if (tipo != 1 && tipo != 4) {
        const core::DataCivile assunzione =
            core::dataDaNumero(pds::data(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE));
        if (assunzione.anno == anno && assunzione.mese == mese) primo = assunzione.giorno;
        const core::DataCivile cessazione =
            core::dataDaNumero(pds::data(ctx->recordBusta, bu::BU_DATA_CESSAZIONE));
        if (cessazione.anno == anno && cessazione.mese == mese) ultimo = cessazione.giorno;
    }
    const bool sabatiLiberi =
        tipo == 3 && fnCalendarioHaGiorniS(
                         ctx, pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO)) == 1;
    int conteggio = 0;
    for (int g = primo; g <= ultimo; ++g) {
        char kind = ' ';
        fnTipoGiornoOrario(ctx, g, &kind, record);
        if (kind == 'D' || kind == 'E' || kind == 'S' || kind == ' ') continue;
        if (kind == 'F' && sabatiLiberi &&
            core::giornoSettimana(core::numeroGiorno(anno, mese, g)) == 6)
            continue;
        ++conteggio;
    }
    if (conteggio == 0) return 0;
    const Dec giorniContati = Dec::daIntero(conteggio);
    const char* anagrafica = ctx->anagraficaDipendente;
    if (ctx->gestionePresenze == 0) {
        giorniContati.salva(giorni, 7);
        (giorniContati * pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE)).salva(ore, 7);
        return 0;
    }
    // The company keeps attendance: the hours (and, for kind 3, the days) come from the sheet,
    // day by day until the first day it lacks. The walk covers the days counted above: before
    // the hiring the sheet has no days of the employee. A sheet that gives no hours at all (no
    // ordinary-hours entries, or no day of the employee) leaves the caller's hours as they were:
    // a zero there would make the callers divide a pay by nothing.
    if (tipo != 3) giorniContati.salva(giorni, 7);
    if (tipo == 1) {
        char oreOrdinarie[7];
        Dec{}.salva(oreOrdinarie, 7);
        char oreGiorno[7];
        pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE).salva(oreGiorno, 7);
        char dipendente[pds::prospetto_malattia::tracciato.lunghezza] = {};
        pds::setIntero(dipendente, pds::prospetto_malattia::PM_DIPENDENTE,
                       pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE));
        for (int g = primo; g <= ultimo; ++g)
            if (fnGiorniDaFoglioPresenze(dipendente, oreOrdinarie, nullptr, oreGiorno, "ORD",
                                         core::numeroGiorno(anno, mese, g), 0, 0, 0, 0) == 0)
                break;
        if (!Dec::carica(oreOrdinarie, 7).zero()) std::memcpy(ore, oreOrdinarie, 7);
        return 0;
    }
    Dec oreFoglio;
    int giorniFoglio = 0;
    fnGiorniEventoPeriodoDaPresenze(ctx, ctx->recordBusta, &oreFoglio, &giorniFoglio,
                                    core::numeroGiorno(anno, mese, primo),
                                    core::numeroGiorno(anno, mese, ultimo), anagrafica);
    if (!oreFoglio.zero()) oreFoglio.salva(ore, 7);
    if (tipo == 3 && giorniFoglio != 0) Dec::daIntero(giorniFoglio).salva(giorni, 7);
    // Vertical and mixed part-timers and cyclic timetables measure their workable time in hours.
    const char orario = pds::lettera(anagrafica, dip::DIP_TIPO_ORARIO);
    if ((tipo == 4 || tipo == 5) &&
        (orario == 'V' || orario == 'M' ||
         fnTestOrarioDipendenteMese(anagrafica, ctx->annoRiferimento, ctx->meseRiferimento) != 0))
        oreFoglio.salva(giorni, 7);
    return 0;
}

int fnIsGiornoFestivoDipendente(int azienda, const char* anagrafica, const char* busta,
                                const char* data) {
    std::vector<char> ditta(DIMENSIONE_RECORD, '\0');
    if (fnLeggiArchivioBaseAzienda(azienda, ditta.data(), "pag", "ditte", 0) != 0) return 0;
    const int32_t giorno = core::caricaInt32(data);
    if (giorno <= 0) return 0;
    // The Saturday of the date's week, Monday to Sunday.
    const int32_t sabato = giorno + 6 - core::giornoSettimana(giorno);
    // The attendance sheet decides when it has the day: a holiday entry with hours.
    char festivo[7];
    Dec{}.salva(festivo, 7);
    if (fnGiorniDaFoglioPresenze(busta, festivo, nullptr,
                                 pds::posto(anagrafica, dip::DIP_ORE_GIORNALIERE), "FES", sabato, 0,
                                 0, 0, 0) != 0)
        return Dec::carica(festivo, 7).zero() ? 0 : 1;
    // Otherwise the employee's calendar of that month, by the timetable of the payslip's period.
    const core::DataCivile s = core::dataDaNumero(sabato);
    const core::DataCivile periodo = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    char giorni[1 + 31 + 1];
    std::memset(giorni, ' ', sizeof giorni);
    if (fnOreGiorniCalendarioIntervalloDitta(s.mese, s.anno, s.mese, s.anno, giorni, periodo.anno,
                                             periodo.mese, anagrafica, ditta.data()) != 0)
        return 0;
    return giorni[s.giorno] == 'F' ? 1 : 0;
}

}  // namespace kal::payslip
