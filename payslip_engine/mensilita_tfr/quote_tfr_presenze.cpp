/*
 * Reads the attendance sheet day by day to give the hours of the working days and to value the TFR
 * quota of wage-supplement, protected-leave and solidarity absences. The public methods share
 * giorniDelFoglio, which passes each recorded day of the context month to a lambda that sums hours
 * or counts days. The two quota methods first decide from the worker's rules whether to value by
 * hours or by days, then both end in aggiungiQuota, which updates two totals of the payslip in
 * place. Each call adds again to those totals, so they must be reset before a payslip is
 * recalculated.
 */
#include "payslip_engine/mensilita_tfr/quote_tfr_presenze.hpp"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/mensilita_tfr/elementi_fissi.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int LOG_BASE_TFR = 0;

bool unoDi(std::string_view v, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), v) != elenco.end();
}

// The worker's figures that decide which quota applies and how it is counted.
struct Regole {
    char base;       // master 170: '1' by the hour, '2' by the day, '3' by the month
    char schema;     // master 258: '2' theoretical month on the workable days
    char modoFisso;  // master 312: 'I' the fixed hours, 'R' the hours worked
    char modoMese;   // master 664
    bool fisso;
    // A worker with fixed pay elements counted on the hours worked is valued by the hour even when
    // the base is by the day or by the month.
    bool perOre() const { return base == '1' || (fisso && modoFisso == 'R'); }
};

Regole regole(const CalcoloBustaContext* ctx, const char* anagrafica) {
    Regole r{};
    // The source fields have names that do not match the members they fill: base comes from
    // DIP_CLASSE_ORARIO and schema from DIP_TIPO_PAGA.
    r.base = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
    r.schema = pds::lettera(anagrafica, di::DIP_TIPO_PAGA);
    r.modoFisso = pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME);
    r.modoMese = pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE);
    r.fisso = fnDipendenteImportoFissoElementi(ctx);
    return r;
}

int aprePres(isam::ArchivioAperto& pres) {
    if (pres) return 0;
    sbErroreAperturaArchivio("pres", pres.errore());
    return -1;
}

// The days of the context month from `primo` to `ultimo` that the sheet has, in order.
template <class F>
void giorniDelFoglio(isam::ArchivioAperto& pres, const CalcoloBustaContext* ctx, int primo,
                     int ultimo, F&& perGiorno) {
    // The buffer takes the longer of the archive's record and the descriptor's, so reading a
    // described field stays inside it even if the archive's record is shorter. It is reused for
    // each day, so the callback must not keep the pointer.
    std::vector<char> r(std::max<std::size_t>(static_cast<std::size_t>(pres.lunghezzaRecord()),
                                              pr::tracciato.lunghezza),
                        '\0');
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    const int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
    for (int g = primo; g <= ultimo; ++g) {
        // A day that cannot be read is passed over without a message, and a first day after the
        // last gives no calls.
        if (leggiGiornoFoglio(pres, r, dipendente, anno, mese, g) == 0) perGiorno(r.data());
    }
}

// The day of the context month of a date: 1 before the month, its last day after it.
int giornoNelMese(const CalcoloBustaContext* ctx, int32_t data, int altrimenti) {
    if (data <= 0) return altrimenti;
    const core::DataCivile c = core::dataDaNumero(data);
    // In a context month of May 2024, a date of 28 April gives 1 and a date of 10 June gives 31.
    const int a = c.anno * 12 + c.mese, m = ctx->annoRiferimento * 12 + ctx->meseRiferimento;
    if (a < m) return 1;
    if (a > m) return core::giorniNelMese(ctx->annoRiferimento, ctx->meseRiferimento);
    return c.giorno;
}

// The payslip period's days of the context month.
std::pair<int, int> giorniPeriodo(const CalcoloBustaContext* ctx, const char* busta) {
    const int fineMese = core::giorniNelMese(ctx->annoRiferimento, ctx->meseRiferimento);
    return {giornoNelMese(ctx, pds::data(busta, bu::BU_PERIODO_INIZIO), 1),
            giornoNelMese(ctx, pds::data(busta, bu::BU_PERIODO_FINE), fineMese)};
}

// A sickness or injury absence of the fund module's test.
bool malattiaInfortunio(const char* evento) {
    const std::string_view classe = pds::testo(evento, ev::EV_MARCA);
    // A listed class is not enough by itself: the event must also be of kind 'A'.
    if (unoDi(classe,
              {"MAL", "MAO", "MAF", "MAS", "EMO", "RIE", "RIS", "RIC", "INF", "MAP", "RIN"}) &&
        pds::lettera(evento, ev::EV_GENERE) == 'A')
        return true;
    // The second way in ignores the class; the comparison covers two characters, the blank
    // included.
    return pds::lettera(evento, ev::EV_122) == 'S' && pds::testo(evento, ev::EV_47) == "T ";
}

// Adds the quota to the TFR base of the elements and, logged, to the TFR taxable.
void aggiungiQuota(CalcoloBustaContext* ctx, char* busta, Dec quota, const char* descrizione) {
    const int euro = valoriModulo().flagValuta != 0 ? 1 : 0;
    char importo[7];
    quota.salva(importo, 7);
    // The quota is rounded once, before either addition, so both totals receive the same amount.
    // Each total is then rounded again after its own addition.
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, euro);
    char* base = pds::posto(busta, bu::BU_BASE_TFR_ELEMENTI);
    (Dec::carica(base, 7) + Dec::carica(importo, 7)).salva(base, 7);
    labor::svc4::fnArrotondLire_EuroW32(base, 0, euro);
    const LogCalcoliArg campo663{bu::BU_IMPONIBILE_TFR_MESE.offset, 0, calclog::ARG_NUMERO};
    LogCalcoliArg d{};
    // The taxable field is both the first operand and the destination, so the logged sum
    // accumulates in the payslip.
    piu_dec_log(ctx, LOG_BASE_TFR, "", busta, campo663, importo, fnLogArgTesto(&d, descrizione),
                busta, campo663);
    labor::svc4::fnArrotondLire_EuroW32(pds::posto(busta, bu::BU_IMPONIBILE_TFR_MESE), 0, euro);
}

}  // namespace

int fnOreGiorniLavorativiPresenze(CalcoloBustaContext* ctx, char* totale) {
    Dec{}.salva(totale, 7);
    // This must run before the range is worked out, because it sets the period dates read below.
    fnDataFinePeriodoEBustaPrecedente(ctx);
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (aprePres(pres) != 0) return 0;
    const char* busta = ctx->recordBusta;
    // Payslip number 0 starts from day 1 whatever its period start; the others start from their
    // own period.
    const int primo = pds::intero(busta, bu::BU_NUMERO) == 0
                          ? 1
                          : giornoNelMese(ctx, pds::data(busta, bu::BU_PERIODO_INIZIO), 1);
    const int ultimo =
        giornoNelMese(ctx, pds::data(busta, bu::BU_DATA),
                      core::giorniNelMese(ctx->annoRiferimento, ctx->meseRiferimento));
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    Dec ore;
    giorniDelFoglio(pres, ctx, primo, ultimo, [&](const char* r) {
        // Days not marked 'N' give nothing, not even their absence hours.
        if (pds::lettera(r, pr::PR_FESTIVO) != 'N') return;
        ore = ore + pds::dec(r, pr::PR_ORE);
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            const int codice = pds::intero(r, pr::PR_EVENTO, k);
            if (codice == 0 || fnLeggiTabellaEventi(codice, evento.data()) != 1) continue;
            // A day with 5 ordinary hours and 3 of sickness gives 8; with 3 hours of another
            // absence it gives 5.
            if (malattiaInfortunio(evento.data())) ore = ore + pds::dec(r, pr::PR_ORE_EVENTO, k);
        }
    });
    ore.salva(totale, 7);
    return -1;
}

int fnEventoPersonalizzazioneTfr(int codice) {
    if (codice == 0) return 0;
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    if (fnLeggiTabellaEventi(codice, evento.data()) != 1) return 0;
    // The event leads to its pay item, and the class of that item's definition decides. A break
    // anywhere in this chain gives 0.
    const int causale = pds::intero(evento.data(), ev::EV_CAUSALE);
    if (causale == 0) return 0;
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                            1) < 1)
        return 0;
    const std::string_view p = pds::testo(definizione.data(), pds::causa::CA_CLASSE);
    for (std::string_view c : {"CONOR", "CMCIN", "ALCIN", "DOSAN", "DOSAH", "MCAREN", "HANDIC",
                               "ASHAND", "FAHAN1", "FAHAN2", "FIHAN1", "CDVVGG", "CDVVHH"})
        if (p.substr(0, c.size()) == c) return 1;
    return 0;
}

void sbQuotaTfrEventiPresenze(CalcoloBustaContext* ctx, const char* anagrafica, char* busta,
                              const char* orario, const char* giornaliera) {
    const Regole r = regole(ctx, anagrafica);
    // Fixed pay counted on fixed hours is left out here, before the archive is opened.
    if (ctx->gestionePresenze == 0 || r.schema != '2' || (r.fisso && r.modoFisso == 'I')) return;
    // Monthly workers with mode 'S' are left out, unless their fixed elements follow the hours
    // worked.
    const bool ammesso = r.base == '1' || r.base == '2' || (r.base == '3' && r.modoMese != 'S') ||
                         (r.fisso && r.modoFisso == 'R');
    if (!ammesso) return;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (aprePres(pres) != 0) return;
    const auto [primo, ultimo] = giorniPeriodo(ctx, busta);
    Dec oreEvento;
    int giorni = 0;
    giorniDelFoglio(pres, ctx, primo, ultimo, [&](const char* g) {
        Dec tfr, altre;
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            const int codice = pds::intero(g, pr::PR_EVENTO, k);
            const Dec ore = pds::dec(g, pr::PR_ORE_EVENTO, k);
            const std::string_view classe = pds::testo(g, pr::PR_MARCA_EVENTO, k);
            // The class on the sheet is tested first, so the event and item tables are read only
            // for the other events.
            if (classe == "CIG" || classe == "CIS" || fnEventoPersonalizzazioneTfr(codice) == 1 ||
                (codice > 0 && fnTipoCigEvento(codice) == 4))
                tfr = tfr + ore;
            else
                altre = altre + ore;
        }
        oreEvento = oreEvento + tfr;
        // Only a day wholly taken by these events counts: 8 hours of CIG alone make one day, while
        // 4 of CIG with 4 worked make none, although those 4 still enter the hours.
        if (!tfr.zero() && pds::dec(g, pr::PR_ORE).zero() && altre.zero()) ++giorni;
    });
    Dec quota;
    // By the hour, 20 event hours at 10 give 200; by the day, 3 full days at 80 give 240.
    if (r.perOre())
        quota = oreEvento * Dec::carica(orario, 7);
    else if (giornaliera != nullptr)
        quota = Dec::daIntero(giorni) * Dec::carica(giornaliera, 7);
    aggiungiQuota(ctx, busta, quota, "Quota TFR Evento");
}

void sbQuotaTfrSolidarietaPresenze(CalcoloBustaContext* ctx, const char* anagrafica, char* busta,
                                   const char* orario, const char* giornaliera) {
    (void)orario;
    // Unlike the event quota, there is no early exit for fixed pay counted on fixed hours.
    const Regole r = regole(ctx, anagrafica);
    if (ctx->gestionePresenze == 0 || r.schema != '2') return;
    Dec quota;
    if (r.perOre()) {
        // By the hour the quota comes from the amounts of the payslip's own rows, so these must
        // already be in place; the sheet is not opened.
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            if (codiceRiga(ctx, n) == 0) break;
            const char* rg = ctx->righeCausali[n];
            const std::string_view p = pds::testo(rg, rcb::RCB_PERSONALIZZAZIONE);
            if (p == "OREPPT" || p == "OREPER") quota = quota + pds::dec(rg, rcb::RCB_IMPORTO);
        }
        // The sign is turned on the sum and not row by row: -50 and -30 give 80, and 20 with -100
        // gives 80 too.
        if (quota < Dec{}) quota = -quota;
    } else if (r.base == '2' || (r.base == '3' && r.modoMese != 'S')) {
        isam::ArchivioAperto pres("pres", 'r', 'm');
        if (aprePres(pres) != 0) return;
        const auto [primo, ultimo] = giorniPeriodo(ctx, busta);
        int giorni = 0;
        giorniDelFoglio(pres, ctx, primo, ultimo, [&](const char* g) {
            Dec solidarieta, altre;
            for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
                const Dec ore = pds::dec(g, pr::PR_ORE_EVENTO, k);
                if (pds::testo(g, pr::PR_MARCA_EVENTO, k) == "SOL")
                    solidarieta = solidarieta + ore;
                else
                    altre = altre + ore;
            }
            // Same rule as for the events: ordinary hours or hours of any other event on the day
            // keep it out of the count.
            if (!solidarieta.zero() && pds::dec(g, pr::PR_ORE).zero() && altre.zero()) ++giorni;
        });
        if (giornaliera != nullptr) quota = Dec::daIntero(giorni) * Dec::carica(giornaliera, 7);
    } else {
        // The remaining workers get no addition, no rounding and no log line.
        return;
    }
    // The accented letter is written as a single byte escape; a digit or a letter from a to f
    // placed right after it would be read as part of the escape.
    aggiungiQuota(ctx, busta, quota, "Quota TFR solidariet\xe0");
}

}  // namespace kal::payslip
