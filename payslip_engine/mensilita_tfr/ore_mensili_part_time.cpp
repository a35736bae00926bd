/*
 * Fills the work record with the figures the wage-supplement reference pay rests on: pay kind,
 * weekly hours, part-time percentage, number of monthly pays and working hours. Tables are read
 * first, then the fields that depend only on them and on the employee's master, then those that
 * need the month's calendar. Later steps receive the same work record, so the order of the steps
 * matters. Whether the employee has a fixed amount decides, in several steps, if figures come from
 * the master or from the contract.
 */
#include "payslip_engine/mensilita_tfr/ore_mensili_part_time.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/mensilita_tfr/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/presenze/ore_giorno_foglio_presenze.hpp"
#include "payslip_engine/presenze/ore_mensili_part_time.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;
using core::Dec;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

// Sections of the calculation log.
constexpr int LOG_PERCENTUALE_PART_TIME = 351;

// The ceiling of the weekly contract hours, and the weeks of a month's hours under CIG.
constexpr int ORE_SETTIMANALI_MASSIME = 48;

// The yearly calendar record.
constexpr std::size_t LUNGHEZZA_RECORD_CALENDARIO = 768;

LogCalcoliArg testo(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The comparison is exact, on the whole text and not on a prefix.
bool tra(std::string_view valore, std::initializer_list<std::string_view> elenco) {
    for (std::string_view v : elenco)
        if (valore == v) return true;
    return false;
}

// The number of monthly pays: 12, and for each additional pay the company and the employee
// accrue, the share its hours make of the contract's month (a whole pay when it has none).
Dec mensilita(const CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
              const char* contratto, bool fisso) {
    Dec n = Dec::daIntero(12);
    // For these employees the count stays at 12, whatever additional pays the flags grant.
    if (fnDipendenteMagMen(ctx, anagrafica) == 1) return n;
    const Dec divisore = pds::dec(contratto, tc::TC_IMPORTO);
    // With a fixed amount the hours come from the employee's master, otherwise from the contract.
    // For example, 80 hours on a divisor of 160 add 0.5 of a pay.
    const auto quota = [&](const pds::Campo& oreContratto, const pds::Campo& oreProprie) {
        const Dec ore =
            fisso ? pds::dec(anagrafica, oreProprie) : pds::dec(contratto, oreContratto);
        // Missing hours count as a whole pay, and the same exit keeps a zero divisor out of the
        // division.
        if (ore.zero() || divisore.zero()) return Dec::daIntero(1);
        char q[7];
        Dec::dividi(ore, divisore).salva(q, 7);
        labor::svc4::sbNewTroncaDecimaliW32(q, 3);
        return Dec::carica(q, 7);
    };
    // Both the company and the employee must carry 'S'; one flag alone adds nothing. A whole 13th
    // and a half 14th give 12 + 1 + 0.5 = 13.5.
    if (pds::lettera(ditta, dt::DT_TREDICESIMA) == 'S' &&
        pds::lettera(anagrafica, di::DIP_TREDICESIMA) == 'S')
        n += quota(tc::TC_MESI_TREDICESIMA, di::DIP_RAPPORTO_TREDICESIMA);
    if (pds::lettera(ditta, dt::DT_QUATTORDICESIMA) == 'S' &&
        pds::lettera(anagrafica, di::DIP_QUATTORDICESIMA) == 'S')
        n += quota(tc::TC_MESI_QUATTORDICESIMA, di::DIP_RAPPORTO_QUATTORDICESIMA);
    // The 15th and 16th pays have no hours share here: each one granted adds a whole pay.
    if (pds::lettera(ditta, dt::DT_QUINDICESIMA) == 'S' &&
        pds::lettera(anagrafica, di::DIP_QUINDICESIMA) == 'S')
        n += Dec::daIntero(1);
    if (pds::lettera(ditta, dt::DT_SEDICESIMA) == 'S' &&
        pds::lettera(anagrafica, di::DIP_SEDICESIMA) == 'S')
        n += Dec::daIntero(1);
    return n;
}

}  // namespace

// A table read that does not answer 1 ends the routine with that same code, before anything is
// written in the work record. A calendar failure comes later and answers 1, with the fields of the
// earlier steps already written.
int sbCalcolaOreMensiliPartTime(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                char* busta, char* lavoro) {
    // 1. The tables.
    const bool fisso = fnDipendenteConImportoFisso(ctx) != 0;
    char qualifica[DIMENSIONE_RECORD] = {};
    if (const int rc = labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 0,
                                                           '2', ARCHIVIO_TABQU, qualifica, 1);
        rc != 1)
        return rc;
    char contratto[DIMENSIONE_RECORD];
    if (const int rc = leggiContrattoLivelloBusta(busta, contratto); rc != 1) return rc;
    // 2. Pay kind and contract divisor.
    char genere = ' ';
    // The pay kind ends as 'H', 'G' or 'M'. A fixed amount takes it from the part-time type, where
    // 'G' cannot arise, the others from the hours class; an unlisted value leaves it blank.
    if (fisso) {
        const char modo = pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME);
        genere = modo == 'I' ? 'M' : modo == 'R' ? 'H' : ' ';
    } else {
        const char classe = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
        genere = classe == '1' ? 'H' : classe == '2' ? 'G' : classe == '3' ? 'M' : ' ';
    }
    pds::setLettera(lavoro, ab::AB_NC_TIPO_RETRIBUZIONE, genere);
    pds::setDec(lavoro, ab::AB_NC_DIVISORE_GIORNALIERO,
                pds::dec(anagrafica, di::DIP_ORE_TEMPO_PIENO));
    // 3. Weekly contract hours.
    Dec settimana;
    const char categoria = pds::lettera(qualifica, pds::tabqu::TQ_TIPO_LAVORATORE);
    const std::string_view codice = pds::testo(lavoro, ab::AB_TIPO_CONTRIBUZIONE);
    // The null category is tested apart because strchr would find it at the end of the list and
    // treat it as excluded. Excluded categories and contribution codes keep the weekly hours at
    // zero.
    if ((categoria == '\0' || std::strchr("6AEFGHLMNS", categoria) == nullptr) &&
        !tra(codice, {"G1", "H1", "G0", "H0"})) {
        settimana = pds::dec(contratto, tc::TC_ORE_SETTIMANALI);
        // Contract hours above the ceiling are cut to it: 50 becomes 48, while 40 stays as it is.
        if (settimana > Dec::daIntero(ORE_SETTIMANALI_MASSIME))
            settimana = Dec::daIntero(ORE_SETTIMANALI_MASSIME);
    }
    // This test must follow the contract hours, since it clears them for the listed employee
    // categories even when the previous test let them through.
    if (tra(pds::testo(anagrafica, di::DIP_CATEGORIA),
            {"BR", "CF", "CR", "CS", "CX", "E2", "FX", "MF", "PM", "PT"}))
        settimana = Dec{};
    pds::setDec(lavoro, ab::AB_NC_ORE_CONTRATTO, settimana);
    // 4. The master's part-time percentage.
    pds::setDec(lavoro, ab::AB_NC_PERCENTUALE_PART_TIME, Dec{});
    // The field was just zeroed, so an employee without a fixed amount goes on with percentage 0
    // and no log entry from this step.
    if (fisso) {
        // The log section is cleared before the steps below write to it, so entries of an earlier
        // run do not pile up with the new ones.
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_PERCENTUALE_PART_TIME);
        char* percentuale = pds::posto(lavoro, ab::AB_NC_PERCENTUALE_PART_TIME);
        // A percentage on the master wins over one worked out from hours; with neither percentage
        // nor own hours the field stays 0.
        if (!pds::dec(anagrafica, di::DIP_PERCENTUALE_PART_TIME).zero()) {
            movebyte_log(ctx, LOG_PERCENTUALE_PART_TIME, "@", percentuale, testo("% part-time"),
                         pds::posto(anagrafica, di::DIP_PERCENTUALE_PART_TIME),
                         testo("% part-time anagrafica dipendente"), 7);
        } else if (!pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE).zero()) {
            // Own hours times 100, divided by full-time hours: 80 hours on 160 give 8000, then 50.
            // The percentage field itself holds the intermediate product, so it is meaningful only
            // after the division, and rounding comes last.
            char cento[7];
            Dec::daIntero(100).salva(cento, 7);
            mul_buf_log(ctx, LOG_PERCENTUALE_PART_TIME, "&",
                        pds::posto(anagrafica, di::DIP_ORE_MENSILI_PROPRIE),
                        testo("Ore mensili part-time anagrafica dipendente"), cento, testo("100"),
                        percentuale, testo("% part-time"));
            div_buf_log(ctx, LOG_PERCENTUALE_PART_TIME, "@", percentuale, testo("% part-time"),
                        pds::posto(anagrafica, di::DIP_ORE_TEMPO_PIENO),
                        testo("Ore lavorative mensili"), percentuale, testo("% part-time"));
            base::KalArrot(percentuale, 0, 2, 7, 3, '*');
        }
    }
    // 5. Monthly pays.
    pds::setDec(lavoro, ab::AB_NC_MENSILITA, mensilita(ctx, ditta, anagrafica, contratto, fisso));
    // 6. The calendar of the reference month, and its untouched copy.
    std::vector<char> calendario(LUNGHEZZA_RECORD_CALENDARIO, '\0');
    // The month is the context's reference month, which is not taken from the payslip record.
    if (fnLeggiCalendarioAnnoMese(ctx, calendario.data(), ctx->annoRiferimento,
                                  ctx->meseRiferimento) != 0)
        return 1;
    // The copy must be taken here, because the marking below may change the calendar and the
    // month's percentage is worked out from both. Without the company flag the two stay identical.
    const std::vector<char> copia = calendario;
    if (pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S')
        marcaCalendarioDaOrario(ctx, busta, calendario.data(), ctx->annoRiferimento,
                                ctx->meseRiferimento);
    // 7. The month's percentage and the working hours, then the reference pay of the wage
    // supplement on those hours and, for a building worker, the building pay when it is higher.
    sbPercentualePartTimeMese(ctx, calendario.data(), copia.data(), ditta, anagrafica, busta,
                              lavoro);
    char importo[7] = {};
    // The hours go straight into the work record, where the reference pay that follows finds them;
    // swapping the two calls would make it work on stale hours.
    fnOreLavorabiliPeriodoCig(ctx, calendario.data(), ditta, anagrafica, busta, lavoro,
                              pds::posto(lavoro, ab::AB_NC_ORE), importo, 0);
    sbRetribuzioneRiferimentoCig(ctx, calendario.data(), ditta, anagrafica, busta, lavoro, 0);
    // The building step runs last because it compares its pay with the reference pay just
    // computed, and its answer becomes the answer of the whole routine.
    return sbRetribuzioneRiferimentoEdili(ctx, ditta, anagrafica, busta, lavoro);
}

}  // namespace kal::payslip
