/*
 * Works out day counts for a payslip: the month's days for the minimum, the reset of the
 * calculated fields, and the days, family allowance days and weeks of a sub-period to be taken
 * off. Results are written straight into the payslip record, so the reset has to come before any
 * step that fills or reduces those fields. The sub-period scan also reloads the calendar held
 * through the context and puts it back before it returns.
 */
#include "payslip_engine/calendario/giorni_busta.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "payslip_engine/calendario/aiuti_giorni_busta.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/calendario/giorni_mese.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/rateo_mese_assunzione.hpp"
#include "payslip_engine/calendario/settimana_sei_giorni.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/testata/elementi_contratto.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
using core::Dec;

}  // namespace

// The days of the month the INPS minimum of the payslip covers: the monthly days of the
// contract's minimum table named by the master ("Giorni mensili minimale"), else the monthly days
// of its conventional minimum; zero without the table. The master's 657 is the month's hours, the
// divisor of an hourly pay, and never a count of the minimum's days.
Dec giorniMeseMinimale(const CalcoloBustaContext* ctx) {
    const int tabella = pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_MINIMI);
    if (tabella == 0) return Dec{};
    // The same buffer carries the key into the read and the record out of it: table number and
    // level 'M' must be set before the call, and only an answer of 1 means that the record was
    // found.
    std::vector<char> minimi(DIMENSIONE_RECORD, ' ');
    pds::setIntero(minimi.data(), tc::TC_CONTRATTO_NUMERO, tabella);
    pds::setLettera(minimi.data(), tc::TC_LIVELLO, 'M');
    if (fnLeggiTabellaBusta(0, 0, '4', "/usr/pag/base/tabco", minimi.data(), 0) != 1) return Dec{};
    const Dec giorni = pds::dec(minimi.data(), tc::TC_SEZIONE_M_73, 0);
    // The first field wins when it is filled: 26 there gives 26, while 0 falls back to the
    // conventional quantity, which may be zero itself.
    return !giorni.zero() ? giorni : pds::dec(minimi.data(), tc::TC_MINIMO_QUANTITA_MESE);
}

int fnGiornoSettimana(int giorno, int mese, int anno) {
    // The arguments come as day, month, year and are turned round for numeroGiorno. In the result
    // 1 is Monday and 5 is Friday.
    return core::giornoSettimana(core::numeroGiorno(anno, mese, giorno));
}

void sbAzzeraCampiCalcolatiBusta(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    pds::setIntero(busta, bu::BU_GIORNI, 0);
    // Called right after the days are set to zero, so that it works on the cleared value and not
    // on the old one.
    sbRiportaGiorniSuRecordCompagno(ctx);
    pds::setDec(busta, bu::BU_ORE_LAVORATE, Dec{});
    pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);
    pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
    pds::setIntero(busta, bu::BU_SETTIMANE, 0);
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec{});
    pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec{});
    pds::setDec(busta, bu::BU_GG_ORE_TFR, Dec{});
    // The second record is optional; with a null pointer only the payslip's fields are cleared.
    if (altriDati != nullptr) {
        pds::setIntero(altriDati, ab::AB_GIORNI_CONTRATTO_MESE, 0);
        pds::setDec(altriDati, ab::AB_QUANTITA_CONTRATTO_MESE, Dec{});
    }
    pds::setIntero(busta, bu::BU_GIORNI_PART_TIME, 0);
    const int giorniMese = intero(pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_MENSILI));
    if (!aggiuntivaN(busta)) {
        // Type 0 sets only dopoCessazione, type 3 leaves both values as they are, and the other
        // types set both. A payslip for which aggiuntivaN holds keeps both values too.
        if (ctx->tipoConguaglio != 0 && ctx->tipoConguaglio != 3)
            ctx->giorniCalendario.primaAssunzione = giorniMese;
        if (ctx->tipoConguaglio != 3) ctx->giorniCalendario.dopoCessazione = giorniMese;
    }
    ctx->assuntoNelPeriodo = 1;
}

// Takes the sub-period between the two event dates off the payslip's counters. Totals are gathered
// in local variables and subtracted only at the end, so a failure halfway leaves the payslip
// unchanged. The answer is 0 on every path and does not tell whether anything was subtracted.
int fnGiorniPeriodoBusta(CalcoloBustaContext* ctx, const char* anagrafica,
                         const char* supplementari, char* busta) {
    (void)supplementari;
    const int32_t inizio = pds::data(busta, bu::BU_DATA_EVENTO);
    const int32_t fine = pds::data(busta, bu::BU_DATA_EVENTO_2);
    // A missing date or an end before the start means there is no sub-period to take off.
    if (inizio <= 0 || fine <= 0 || fine < inizio) return 0;
    const bool calendarioConS =
        fnCalendarioHaGiorniS(ctx, pds::intero(anagrafica, dip::DIP_CODICE_ORARIO)) == 1;
    // The week closes on Friday when the calendar has S days, otherwise on Saturday.
    const int chiusura = calendarioConS ? 5 : 6;
    std::vector<char> record(DIMENSIONE_RECORD, 0);
    // The calendar letters of every month the sub-period touches; the month view is put back on
    // the period month at the end.
    int annoLetto = 0, meseLetto = 0;
    bool letto = false;
    auto tipo = [&](int32_t data) {
        const core::DataCivile c = core::dataDaNumero(data);
        // Only the last month read is kept. The look ahead from a Friday may load the next month,
        // and the following day then loads the earlier one again, so the test must be for a
        // different month, not a later one.
        if (c.anno != annoLetto || c.mese != meseLetto) {
            letto = fnLeggiCalendarioAnnoMese(ctx, record.data(), c.anno, c.mese) == 0;
            annoLetto = c.anno;
            meseLetto = c.mese;
        }
        char t = ' ';
        if (letto) fnTipoGiornoOrario(ctx, c.giorno, &t, record.data());
        return t;
    };
    int giorni = 0, giorniAssegni = 0, settimane = 0;
    bool settimanaAperta = false;
    bool ok = true;
    for (int32_t d = inizio; d <= fine; ++d) {
        const int giornoSettimana = core::giornoSettimana(d);
        // A week counts only if both its Monday and its closing day fall in the sub-period. From a
        // Wednesday to the Friday of the next week, with closing day 5, the result is one week,
        // not two.
        if (giornoSettimana == 1) settimanaAperta = true;
        if (giornoSettimana == chiusura && settimanaAperta) {
            ++settimane;
            settimanaAperta = false;
        }
        const char t = tipo(d);
        // One unreadable month stops the scan, since a partial count must not be subtracted.
        if (!letto) {
            ok = false;
            break;
        }
        if (t == 'L') {
            ++giorni;
            ++giorniAssegni;
        }
        // A Friday followed by a working Monday inside the sub-period pays the weekend too.
        if (giornoSettimana == 5 && d + 3 <= fine && tipo(d + 3) == 'L') {
            // The weekend adds two days but only one family allowance day. From Friday to Monday,
            // with just those two days marked 'L', the totals are 4 days and 3 allowance days.
            giorni += 2;
            ++giorniAssegni;
        }
    }
    // Done before the test of ok, so that the calendar is put back after a failed scan as well.
    fnLeggiCalendarioAnno(ctx, record.data());
    if (!ok) return 0;
    sottrai(busta, bu::BU_NUMERO_POSIZIONE, giorni);
    // The allowance days are taken off only while family allowances are active for the payslip;
    // days and weeks are taken off in either case.
    if (fnAssegniFamiliariAttivi(ctx) == 1)
        sottrai(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorniAssegni);
    sottrai(busta, bu::BU_SETTIMANE, settimane);
    return 0;
}

}  // namespace kal::payslip
