/*
 * Spreads the overtime and additional hours of a payslip over the bands of the contract table and
 * collects them by pay item in the slots of the transfer structure. For an entry,
 * sbRipartisciOreStraordinario picks the period by mode, gathers the hours that count and passes
 * them to the daily or cumulative band split, which writes through sbRegistraOreSupplementari and
 * sbRegistraOreFascia. Weekly and annual hours wait in a suspended column until
 * sbConsolidaOreSospese moves them to the main one. Totals and limit checks read the main column,
 * so they belong after that step.
 */
#include "payslip_engine/presenze/fasce_straordinario.hpp"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/presenze/codici_straordinario.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabcostr.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace orr = pds::orari;
namespace pr = pds::pres;
namespace tc = pds::tabco;
namespace ts = pds::tabcostr;
using core::Dec;

// Must match the repetitions of the event and event-hours fields of a sheet day, which are read in
// step with the same index.
constexpr int SLOT_GIORNO = 5;
constexpr int GIORNI_SETTIMANA = 7;

// The weekday of a day number, 1 Monday ... 7 Sunday (day 1, 1 January 1900, was a Monday).
int giornoSettimana(int32_t data) {
    // The shift by one makes day 1 give 0 before the final addition: day 7 gives 7, a Sunday, and
    // day 8 gives 1 again.
    return static_cast<int>((data - 1) % 7) + 1;
}

int dipendente(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO);
}

bool supplementare(int tipo) {
    return tipo == SUPPLEMENTARE_DIURNO || tipo == SUPPLEMENTARE_NOTTURNO;
}

// The first day of the week that holds day `giorno`, for weeks that start on weekday `inizio`.
int32_t inizioSettimana(int32_t giorno, int inizio) {
    // A negative distance means the week began in the previous calendar week. For a Wednesday (3)
    // and weeks from Saturday (6), 3 - 6 = -3 becomes 4, and four days back is the Saturday.
    int giorniDopoInizio = giornoSettimana(giorno) - inizio;
    if (giorniDopoInizio < 0) giorniDopoInizio += GIORNI_SETTIMANA;
    return giorno - giorniDopoInizio;
}

// The week start of the kind's field, the timetable's first working day when 0, else Monday.
int giornoInizio(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t, const char* tabella,
                 const pds::Campo& campo) {
    const int g = tabella != nullptr ? pds::intero(tabella, campo) : 0;
    if (g >= 1 && g <= GIORNI_SETTIMANA) return g;
    // A negative value means the timetable has not been read yet. The answer is kept even when it
    // is 0, so the timetable is looked up once per transfer structure.
    if (t.primoGiornoOrario < 0) t.primoGiornoOrario = fnPrimoGiornoSettimanaOrario(ctx);
    return t.primoGiornoOrario > 0 ? t.primoGiornoOrario : 1;
}

// The hours of the sheet's slots on day `data` whose event gives code `codice`.
Dec oreCodiceGiorno(CalcoloBustaContext* ctx, FoglioPresenzeDipendente& foglio,
                    EventiFoglio& eventi, int32_t data, int codice) {
    const char* g = foglio.giorno(data);
    if (g == nullptr) return Dec{};
    Dec ore;
    for (int k = 0; k < SLOT_GIORNO; ++k) {
        const char* e = eventi.evento(pds::intero(g, pr::PR_EVENTO, k));
        if (e == nullptr) continue;
        const int flag = pds::lettera(e, pds::eventi::EV_RIPOSO_SETTIMANALE) == 'S' ? 1 : 0;
        // The code depends on the day as well as on the event, so it is worked out again for each
        // slot and cannot be stored per event.
        if (fnCodiceEventoStraordinario(ctx, g, e, flag) == codice)
            ore += pds::dec(g, pr::PR_ORE_EVENTO, k);
    }
    return ore;
}

// The band's share of a running quantity under progressive logic: the part of `q` between the
// band's lower and upper limit.
Dec quotaFascia(Dec q, Dec inferiore, Dec superiore) {
    // With limits 2 and 4, a quantity of 1 gives 0, 3 gives 1 and 5 gives 2. Without this test a
    // quantity under the lower limit would give negative hours.
    if (q <= inferiore) return Dec{};
    return std::min(q, superiore) - inferiore;
}

// A zero limit means the band is not set. A band also needs the limit below it, since that is
// where its hours start.
bool fasciaUsabile(const VoceStraordinario& v, int i) {
    return !v.soglie[i].zero() && (i == 0 || !v.soglie[i - 1].zero());
}

// The band that holds quantity `q` under logic 'B': 0-based, -1 when none does.
int fasciaDellaQuantita(const VoceStraordinario& v, Dec q) {
    // A limit belongs to the band it closes: with limits 2 and 4, a quantity of 2 is in band 0 and
    // 2.5 in band 1.
    if (!v.soglie[0].zero() && q <= v.soglie[0]) return 0;
    for (int i = 1; i < v.fasce; ++i)
        if (!v.soglie[i].zero() && !v.soglie[i - 1].zero() && q > v.soglie[i - 1] &&
            q <= v.soglie[i])
            return i;
    // Beyond the fourth limit the fifth band takes the hours.
    if (v.fasce == FASCE_STRAORDINARIO && !v.soglie[3].zero() && q > v.soglie[3]) return 4;
    return -1;
}

// The highest band whose limit is set, -1 when none.
int fasciaPiuAlta(const VoceStraordinario& v) {
    for (int i = v.fasce - 1; i >= 0; --i)
        if (!v.soglie[i].zero()) return i;
    return -1;
}

// State handed through the payslip reader's untyped pointer to sommaOreBusta. The month, kind and
// number identify the payslip being calculated, and `campo` must outlive the reading because only
// its address is held.
struct ContaBusteOre {
    Dec ore;
    int anno, mese, numero;
    char genere;
    const pds::Campo* campo;
    bool soloBase;
    bool escludiAggiornate;
};

int sommaOreBusta(char* busta, void* dati) {
    auto* c = static_cast<ContaBusteOre*>(dati);
    if (c->soloBase && pds::lettera(busta, bu::BU_GENERE) != 'B') return 0;
    // The current payslip is skipped because the callers add its hours themselves; a copy already
    // in the archive would count them twice.
    if (pds::intero(busta, bu::BU_MESE) == c->mese &&
        pds::lettera(busta, bu::BU_GENERE) == c->genere &&
        pds::intero(busta, bu::BU_NUMERO) == c->numero)
        return 0;
    if (c->escludiAggiornate && pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 0;
    c->ore += pds::dec(busta, *c->campo);
    return 0;
}

// The amount of field `campo` summed over the employee's payslips of the context year from month
// 1 to month `aMese`, this payslip left out.
Dec sommaBusteAnno(CalcoloBustaContext* ctx, int aMese, const pds::Campo& campo, bool soloBase,
                   bool escludiAggiornate) {
    const char* b = ctx->recordBusta;
    // The values are matched to the fields by position, so a change in the order of ContaBusteOre
    // must be repeated here.
    ContaBusteOre c{Dec{},
                    ctx->annoRiferimento,
                    ctx->meseRiferimento,
                    pds::intero(b, bu::BU_NUMERO),
                    pds::lettera(b, bu::BU_GENERE),
                    &campo,
                    soloBase,
                    escludiAggiornate};
    // In January the months before the current one end at month 0, so the sum is 0 without reading
    // the archive.
    if (aMese < 1) return Dec{};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(ctx->annoRiferimento, 1, dipendente(ctx),
                                                       soloBase ? "B" : "AB", 0, aMese, ' ', 0, 0,
                                                       sommaOreBusta, &c);
    return c.ore;
}

// An empty text stands for no message, so callers can pass a message that was never set.
void mostra(const std::string& testo) {
    if (!testo.empty()) fnMessaggioBusta(15, 23, 0, 12, testo.c_str());
}

}  // namespace

// Right-aligns the hours, with three decimals, in nine characters. A longer number is not cut at
// nine, as the width is only a minimum.
std::string testoOreStraordinario(Dec ore) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%9s", ore.testo(3).c_str());
    return testo;
}

// The timetable code of the month's summary takes precedence over the one in the employee's master
// record, which is used when the summary gives 0. The result is 0 when the timetable cannot be
// read, does not set the week start or has no working hours; giornoInizio then falls back to
// Monday.
int fnPrimoGiornoSettimanaOrario(CalcoloBustaContext* ctx) {
    std::vector<char> riepilogo(2 * DIMENSIONE_RECORD, '\0');
    int codice = fnLeggiRipres(dipendente(ctx), ctx->annoRiferimento, ctx->meseRiferimento,
                               riepilogo.data());
    if (codice == 0) codice = pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO);
    isam::ArchivioAperto orari("/usr/pag/base/orari", 'r', 'm');
    if (!orari) return 0;
    std::vector<char> r(static_cast<std::size_t>(orari.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), orr::OR_TIPO, 'A');
    pds::setIntero(r.data(), orr::OR_CODICE, codice);
    if (orari.leggiEsatto(r) != 0 || pds::intero(r.data(), orr::OR_SETTIMANA_DA_ORARIO) == 0)
        return 0;
    // The hours are held from Monday on, so the index plus one is the weekday: no hours on Monday
    // and 8 on Tuesday gives 2.
    for (int g = 0; g < GIORNI_SETTIMANA; ++g)
        if (!pds::dec(r.data(), orr::OR_ORE_GIORNO, g).zero()) return g + 1;
    return 0;
}

// Week 1 is the one that holds 1 January, even when it starts in December. With weeks from Monday
// and 1 January on a Wednesday, that day is the third of its week and (3 + 6) / 7 gives 1; Monday
// 6 January is the eighth day and gives 2. Numbering restarts with the year of `giorno`, so a week
// across New Year has two numbers.
int fnSettimanaDellAnno(int32_t giorno, int inizio) {
    const core::DataCivile c = core::dataDaNumero(giorno);
    const int32_t primo = inizioSettimana(core::numeroGiorno(c.anno, 1, 1), inizio);
    const int ordinale = static_cast<int>(giorno - primo) + 1;
    return (ordinale + GIORNI_SETTIMANA - 1) / GIORNI_SETTIMANA;
}

int fnSettimanaDellAnno(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t, int32_t data,
                        const char* tabella, const pds::Campo& inizio) {
    return fnSettimanaDellAnno(data, giornoInizio(ctx, t, tabella, inizio));
}

// Looks only at entries before `ultimo`, so a caller that passes its own index must add its own
// hours. A negative `settimana` takes all weeks. The sum is added to `totale`, which is not
// cleared here, and the result tells whether an entry matched.
bool fnSommaOreCodiceSettimana(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                               const std::vector<VoceStraordinario>& voci, int ultimo,
                               int settimana, Dec* totale, const char* tabella,
                               const pds::Campo& inizio, int codice) {
    const int g = giornoInizio(ctx, t, tabella, inizio);
    bool trovata = false;
    for (int k = 0; k < ultimo && k < static_cast<int>(voci.size()); ++k) {
        const VoceStraordinario& v = voci[static_cast<std::size_t>(k)];
        if (v.codice != codice) continue;
        if (settimana >= 0 && fnSettimanaDellAnno(v.data, g) != settimana) continue;
        *totale += v.ore;
        trovata = true;
    }
    return trovata;
}

// Rereads the sheet from 1 January to the end of the month before, so the sum is kept per code and
// later entries of the same code reuse it. In January the loop does not run and the sum is 0.
Dec fnOreCodiceMesiPrecedenti(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t, int codice) {
    for (const auto& m : t.mesiPrecedenti)
        if (m.codice == codice) return m.ore;
    // If the sheet does not open, the sum stays 0, and that 0 is remembered like a normal result.
    FoglioPresenzeDipendente foglio(dipendente(ctx));
    EventiFoglio eventi;
    Dec ore;
    if (foglio) {
        const int anno = ctx->annoRiferimento;
        for (int mese = 1; mese < ctx->meseRiferimento; ++mese)
            for (int g = 1; g <= core::giorniNelMese(anno, mese); ++g)
                ore +=
                    oreCodiceGiorno(ctx, foglio, eventi, core::numeroGiorno(anno, mese, g), codice);
    }
    t.mesiPrecedenti.push_back({codice, 0, 0, ore});
    return ore;
}

// Covers the days from the week's start up to the day before the 1st. If the month starts on a
// Thursday and weeks on Monday, an entry of that first week gets the hours of its code on Monday
// to Wednesday, and later weeks get 0.
Dec fnOreSettimanaMesePrecedente(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                                 const VoceStraordinario& v, int inizio) {
    const int32_t primoDelMese = core::numeroGiorno(ctx->annoRiferimento, ctx->meseRiferimento, 1);
    const int32_t primoGiorno = inizioSettimana(v.data, inizio);
    if (primoGiorno >= primoDelMese) return Dec{};
    const int settimana = fnSettimanaDellAnno(v.data, inizio);
    // The week start is part of the key because the same code and week number cover different days
    // when the week begins on another weekday.
    for (const auto& m : t.mesePrecedente)
        if (m.codice == v.codice && m.settimana == settimana && m.inizio == inizio) return m.ore;
    FoglioPresenzeDipendente foglio(dipendente(ctx));
    EventiFoglio eventi;
    Dec ore;
    if (foglio)
        for (int32_t d = primoGiorno; d < primoDelMese; ++d)
            ore += oreCodiceGiorno(ctx, foglio, eventi, d, v.codice);
    t.mesePrecedente.push_back({v.codice, settimana, inizio, ore});
    return ore;
}

// Takes the worked hours of the day alone, without the hours of its event slots. A day missing
// from the sheet counts as 0.
Dec fnOreGiornoPresenze(CalcoloBustaContext* ctx, int32_t data) {
    FoglioPresenzeDipendente foglio(dipendente(ctx));
    const char* g = foglio ? foglio.giorno(data) : nullptr;
    return g != nullptr ? pds::dec(g, pr::PR_ORE) : Dec{};
}

// Sums the worked hours of the seven days of the week holding `data`, including days that fall in
// a neighbouring month. Event hours are left out, so callers can add the additional hours without
// counting them twice.
Dec fnOreSettimanaDaPresenze(CalcoloBustaContext* ctx, int32_t data, int inizio) {
    FoglioPresenzeDipendente foglio(dipendente(ctx));
    Dec ore;
    if (!foglio) return ore;
    const int32_t primoGiorno = inizioSettimana(data, inizio);
    for (int k = 0; k < GIORNI_SETTIMANA; ++k)
        if (const char* g = foglio.giorno(primoGiorno + k)) ore += pds::dec(g, pr::PR_ORE);
    return ore;
}

// Turns a percentage of the normal hours into a band limit in hours. The base is the day, week,
// month or year to date, according to the mode. A result of 0 leaves the band unset, which also
// happens when the percentage is 0 or the base cannot be found.
Dec fnSogliaSupplementarePercentuale(CalcoloBustaContext* ctx, const char* supplementari,
                                     int codice, int modo, int fascia) {
    const int tipo = fnTipoEventoStraordinario(codice);
    const int classe = fnClasseGiornoStraordinario(codice);
    // Rows are the daytime and night kinds, columns the day classes weekday, Saturday, Sunday and
    // holiday. The row index relies on the night kind following the daytime kind by one.
    static constexpr const pds::Campo* percentuali[2][4] = {
        {&da::DA_PERCENTUALI_LSP_FERIALE, &da::DA_PERCENTUALI_LSP_SABATO,
         &da::DA_PERCENTUALI_LSP_DOMENICA, &da::DA_PERCENTUALI_LSP_FESTIVO},
        {&da::DA_PERCENTUALI_LSN_FERIALE, &da::DA_PERCENTUALI_LSN_SABATO,
         &da::DA_PERCENTUALI_LSN_DOMENICA, &da::DA_PERCENTUALI_LSN_FESTIVO}};
    if (!supplementare(tipo) || classe < 0 || supplementari == nullptr) return Dec{};
    const Dec percentuale =
        pds::dec(supplementari, *percentuali[tipo - SUPPLEMENTARE_DIURNO][classe], fascia);
    if (percentuale.zero()) return Dec{};
    const char* b = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    // The payslip's own value wins and the employee's master record fills in only when it is 0.
    auto oBustaOAnagrafica = [&](const pds::Campo& cb, const pds::Campo& ca) {
        const Dec v = pds::dec(b, cb);
        return v.zero() ? pds::dec(a, ca) : v;
    };
    Dec base;
    switch (modo) {
        case MODO_GIORNALIERO:
            base = oBustaOAnagrafica(bu::BU_ORE_GIORNALIERE, dip::DIP_ORE_GIORNALIERE);
            break;
        case MODO_SETTIMANALE: {
            std::vector<char> contratto(DIMENSIONE_RECORD, '\0');
            pds::setLettera(contratto.data(), tc::TC_TIPO, '1');
            pds::setTesto(contratto.data(), tc::TC_CONTRATTO, pds::testo(b, bu::BU_CONTRATTO));
            pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(b, bu::BU_LIVELLO));
            if (labor::svc4::LeggiArchivioLire_Euro(0, 0, 49, "/usr/pag/base/tabco",
                                                    contratto.data(), 1) < 1)
                break;
            const Dec parziale =
                oBustaOAnagrafica(bu::BU_PERCENTUALE_PART_TIME, dip::DIP_PERCENTUALE_PART_TIME);
            // The contract gives full-time hours, so they are reduced to the part-time share. With
            // 40 hours at 50 per cent the base is 20, and a percentage of 25 then gives a limit of
            // 5 hours.
            base = Dec::dividi(pds::dec(contratto.data(), tc::TC_ORE_SETTIMANALI) * parziale,
                               Dec::daIntero(100));
            break;
        }
        case MODO_MENSILE:
            base = oBustaOAnagrafica(bu::BU_ORE, dip::DIP_ORE_MENSILI_PROPRIE);
            break;
        case MODO_ANNUALE:
            // The year to date is the earlier base payslips plus the hours of this month, added
            // apart because the sum stops at the month before.
            base = sommaBusteAnno(ctx, ctx->meseRiferimento - 1, bu::BU_ORE, true, false) +
                   oBustaOAnagrafica(bu::BU_ORE, dip::DIP_ORE_MENSILI_PROPRIE);
            break;
        default:
            break;
    }
    return Dec::dividi(base * percentuale, Dec::daIntero(100));
}

// Finds or opens the slot of the pay item and event, then applies the operation to the chosen
// column. The same item under two events keeps two slots. The week, code and mode of the slot are
// overwritten with those of the latest entry, and sbConsolidaOreSospese relies on them.
void sbRegistraOreFascia(TrasferimentoStraordinari& t, const VoceStraordinario& v, int causale,
                         int secondaCausale, Dec ore, ScritturaOre scrittura, ColonnaOre colonna) {
    if (causale == 0) return;
    // Zero hours matter only to the operations that replace a value, since they may have to clear
    // what an earlier entry wrote.
    if (ore.zero() && scrittura != ScritturaOre::Azzera && scrittura != ScritturaOre::Imposta)
        return;
    SlotStraordinario* s = nullptr;
    for (SlotStraordinario& c : t.slot) {
        // Slots are filled from the front without gaps, so the first one without an item ends the
        // search. Zero hours do not open a slot, as there is nothing to replace.
        if (c.causale == 0) {
            if (ore.zero()) return;
            s = &c;
            break;
        }
        if (c.causale == causale && c.evento == v.evento) {
            s = &c;
            break;
        }
    }
    if (s == nullptr) return;
    // When annual additional hours are worked out in one pass per code, several daytime codes can
    // share a slot. Their hours must add up, so setting and clearing become adding; a clear, which
    // carries 0 hours, then leaves the slot as it is.
    if (t.supplementariAnnualiAggregati && v.tipo == SUPPLEMENTARE_DIURNO && s->causale != 0 &&
        fnTipoEventoStraordinario(s->codice) == SUPPLEMENTARE_DIURNO)
        scrittura = ScritturaOre::Somma;
    s->causale = causale;
    s->secondaCausale = secondaCausale;
    s->evento = v.evento;
    s->flagEvento = v.flagEvento;
    s->settimana = v.settimana;
    s->codice = v.codice;
    s->modo = v.modo;
    Dec& c = colonna == ColonnaOre::Principale ? s->ore : s->oreSospese;
    switch (scrittura) {
        case ScritturaOre::Somma:
            c += ore;
            break;
        case ScritturaOre::Sottrai:
            c -= ore;
            break;
        case ScritturaOre::Imposta:
            c = ore;
            break;
        case ScritturaOre::Azzera:
            c = Dec{};
            break;
    }
}

// Moves suspended hours to the main column. With a week number it closes only weekly slots of
// other weeks and leaves the current week open; a negative number closes everything. It must run
// before entries of a new week are spread, because they replace the suspended hours of a slot they
// share with the earlier week.
void sbConsolidaOreSospese(TrasferimentoStraordinari& t, int settimana) {
    for (SlotStraordinario& s : t.slot) {
        if (s.causale == 0) break;
        if (settimana >= 0 && (s.modo != MODO_SETTIMANALE || s.settimana == settimana)) continue;
        s.ore += s.oreSospese;
        s.oreSospese = Dec{};
    }
}

// Splits the additional hours of a band between the band's item and the item for hours beyond full
// time. Only additions are split; setting and clearing go straight to the slot. `oreFascePrima` is
// what the same entry already gave to its lower bands.
void sbRegistraOreSupplementari(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                                const std::vector<VoceStraordinario>& voci, int indice, int fascia,
                                Dec ore, ScritturaOre scrittura, ColonnaOre colonna,
                                Dec oreFascePrima) {
    const VoceStraordinario& v = voci[static_cast<std::size_t>(indice)];
    const int causale = v.causali[fascia];
    if (!supplementare(v.tipo) || scrittura != ScritturaOre::Somma) {
        sbRegistraOreFascia(t, v, causale, v.secondeCausali[fascia], ore, scrittura, colonna);
        return;
    }
    const char* r = v.tabella;
    const int eccedenza = v.causaliEccedenza[fascia];
    const Dec pienoSettimana = pds::dec(r, ts::TS_ORE_SETTIMANA_TEMPO_PIENO);
    const Dec pienoGiorno = pds::dec(r, ts::TS_ORE_GIORNO_TEMPO_PIENO);
    const int inizio = giornoInizio(ctx, t, r, ts::TS_INIZIO_SETTIMANA_SUPPLEMENTARI);
    const int settimana = fnSettimanaDellAnno(v.data, inizio);
    Dec precedenti;  // the week's earlier additional hours
    // Earlier entries of the week already used up part of the room left before full time, whatever
    // their code.
    for (int k = 0; k < indice; ++k) {
        const VoceStraordinario& p = voci[static_cast<std::size_t>(k)];
        if (supplementare(p.tipo) && fnSettimanaDellAnno(p.data, inizio) == settimana)
            precedenti += p.ore;
    }
    const Dec lavorateSettimana = fnOreSettimanaDaPresenze(ctx, v.data, inizio);
    const Dec lavorateGiorno = fnOreGiornoPresenze(ctx, v.data);
    // The band's hours come after those of the entry's earlier bands: the entry's last hours are
    // the ones beyond full time.
    Dec oltre;  // the part that goes to the item beyond full time
    // Suppose full time is 40, worked hours 36, earlier additional hours 2 and an entry of 4 split
    // into bands of 3 and 1. The first band has 36 + 2 + 0 + 3 - 40 = 1 hour beyond, the second
    // min(1, 36 + 2 + 3 + 1 - 40) = 1, so 2 of the 4 hours go to the excess item. The daily check
    // is tried only when the weekly one does not apply.
    if (!pienoSettimana.zero() && lavorateSettimana + precedenti + v.ore > pienoSettimana) {
        if (eccedenza != 0)
            oltre = std::min(ore,
                             lavorateSettimana + precedenti + oreFascePrima + ore - pienoSettimana);
        else if (t.messaggioSettimanale.empty())
            t.messaggioSettimanale =
                "Le ore di lavoro complessive superano le ore settimanali Full time " +
                testoOreStraordinario(pienoSettimana) +
                " indicato nella sezione straordinario e maggiornazione della tabella contratti. "
                "E' necessario riproporzionare le ore di lavoro supplementare nel foglio presenze.";
    } else if (!pienoGiorno.zero() && lavorateGiorno + v.ore > pienoGiorno) {
        if (eccedenza != 0)
            oltre = std::min(ore, lavorateGiorno + oreFascePrima + ore - pienoGiorno);
        else if (t.messaggioGiornaliero.empty())
            t.messaggioGiornaliero =
                "Le ore di lavoro giornaliero superano le ore giornaliere Full time " +
                testoOreStraordinario(pienoGiorno) +
                " indicato nella sezione straordinario e maggiornazione della tabella contratti. "
                "E' necessario riproporzionare le ore di lavoro supplementare nel foglio presenze";
    }
    // A band that ends before full time is reached gives a negative figure, even though the entry
    // as a whole goes beyond it.
    if (oltre < Dec{}) oltre = Dec{};
    sbRegistraOreFascia(t, v, eccedenza, 0, oltre, ScritturaOre::Somma, colonna);
    sbRegistraOreFascia(t, v, causale, v.secondeCausali[fascia], ore - oltre, ScritturaOre::Somma,
                        colonna);
}

// Spreads the hours of one entry on its own, adding to the main column. With limits 2 and 4 and 3
// hours, logic 'A' gives 2 hours to the first band and 1 to the second, while 'B' gives all 3 to
// the second. 'C' gives them to the highest band set, whatever the quantity.
void sbFasceGiornaliere(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                        const std::vector<VoceStraordinario>& voci, int indice, Dec q) {
    const VoceStraordinario& v = voci[static_cast<std::size_t>(indice)];
    auto registra = [&](int i, Dec ore, Dec prima) {
        sbRegistraOreSupplementari(ctx, t, voci, indice, i, ore, ScritturaOre::Somma,
                                   ColonnaOre::Principale, prima);
    };
    switch (v.logica) {
        case 'A':
            for (int i = 0; i < v.fasce; ++i) {
                if (!fasciaUsabile(v, i)) break;
                const Dec inferiore = i == 0 ? Dec{} : v.soglie[i - 1];
                const Dec parte = quotaFascia(q, inferiore, v.soglie[i]);
                // The lower limit is also the number of hours already given to the bands below,
                // which the full-time split needs.
                if (!parte.zero()) registra(i, parte, inferiore);
            }
            break;
        case 'B': {
            const int i = fasciaDellaQuantita(v, q);
            if (i >= 0 && v.causali[i] != 0) registra(i, q, Dec{});
            break;
        }
        case 'C': {
            const int i = fasciaPiuAlta(v);
            if (i >= 0) registra(i, q, Dec{});
            break;
        }
        default:
            break;
    }
}

// Spreads a period's running quantity. `q` includes the entries so far, so the values replace
// those of the previous call instead of adding to them. `precedenti` are hours from before this
// month: they move the position in the bands but are not recorded.
void sbFasceCumulative(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                       const std::vector<VoceStraordinario>& voci, int indice, Dec q,
                       Dec precedenti, ColonnaOre colonna) {
    const VoceStraordinario& v = voci[static_cast<std::size_t>(indice)];
    auto scrivi = [&](int i, Dec ore, ScritturaOre s) {
        sbRegistraOreSupplementari(ctx, t, voci, indice, i, ore, s, colonna, Dec{});
    };
    const Dec totale = precedenti + q;
    switch (v.logica) {
        case 'A':
            for (int i = 0; i < v.fasce; ++i) {
                if (!fasciaUsabile(v, i)) break;
                const Dec inferiore = i == 0 ? Dec{} : v.soglie[i - 1];
                // The band's share of the total less the share already taken earlier. With limits
                // 10 and 20, 8 earlier hours and 5 now, the first band gets 10 - 8 = 2 and the
                // second 3 - 0 = 3.
                scrivi(i,
                       quotaFascia(totale, inferiore, v.soglie[i]) -
                           quotaFascia(precedenti, inferiore, v.soglie[i]),
                       ScritturaOre::Imposta);
            }
            break;
        case 'B':
        case 'C': {
            // The earlier hours help choose the band, but only `q` is written to it.
            const int i = v.logica == 'B' ? fasciaDellaQuantita(v, totale) : fasciaPiuAlta(v);
            if (i < 0 || v.causali[i] == 0) break;
            // As the running quantity grows it can pass to a higher band under 'B'. The lower
            // bands are cleared first, or the hours of the previous call would be counted in both.
            for (int j = 0; j < i; ++j)
                scrivi(j, Dec{}, ScritturaOre::Azzera);
            scrivi(i, q, ScritturaOre::Imposta);
            break;
        }
        default:
            break;
    }
}

// Handles one entry and is meant to be called in index order: in the cumulative modes each call
// recomputes the figure from the entries up to this one, so the last call for a code decides.
void sbRipartisciOreStraordinario(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                                  const std::vector<VoceStraordinario>& voci, int indice) {
    const VoceStraordinario& v = voci[static_cast<std::size_t>(indice)];
    const pds::Campo& inizio = *campiTipoStraordinario(v.tipo).inizioSettimana;
    Dec q;
    switch (v.modo) {
        case MODO_GIORNALIERO:
            if (!v.ore.zero()) sbFasceGiornaliere(ctx, t, voci, indice, v.ore);
            return;
        case MODO_SETTIMANALE: {
            // Adds the earlier entries with the same code in the same week; the entry's own hours
            // follow, since its index is excluded.
            fnSommaOreCodiceSettimana(ctx, t, voci, indice, v.settimana, &q, v.tabella, inizio,
                                      v.codice);
            q += v.ore;
            // The days of the week that fell in the month before count for the bands but were
            // paid there.
            const Dec prima = v.logica == 'A'
                                  ? fnOreSettimanaMesePrecedente(
                                        ctx, t, v, giornoInizio(ctx, t, v.tabella, inizio))
                                  : Dec{};
            if (!q.zero()) sbFasceCumulative(ctx, t, voci, indice, q, prima, ColonnaOre::Sospesa);
            return;
        }
        case MODO_MENSILE:
            // The -1 takes the whole month. The figure goes to the main column at once, unlike the
            // weekly and annual ones.
            fnSommaOreCodiceSettimana(ctx, t, voci, indice, -1, &q, v.tabella, inizio, v.codice);
            q += v.ore;
            if (!q.zero())
                sbFasceCumulative(ctx, t, voci, indice, q, Dec{}, ColonnaOre::Principale);
            return;
        case MODO_ANNUALE: {
            // Months already paid fill the lower bands first, so this month's hours start where
            // those ended.
            const Dec prima = fnOreCodiceMesiPrecedenti(ctx, t, v.codice);
            fnSommaOreCodiceSettimana(ctx, t, voci, indice, -1, &q, v.tabella, inizio, v.codice);
            q += v.ore;
            if (!q.zero()) sbFasceCumulative(ctx, t, voci, indice, q, prima, ColonnaOre::Sospesa);
            return;
        }
        default:
            return;
    }
}

// True only when there is at least one additional-hours entry and all such entries are annual. One
// weekly entry among annual ones gives false, and so does a list with overtime alone.
bool fnSupplementariAnnualiAggregati(const std::vector<VoceStraordinario>& voci) {
    bool annuali = false;
    for (const VoceStraordinario& v : voci) {
        if (!supplementare(v.tipo)) continue;
        if (v.modo != MODO_ANNUALE) return false;
        annuali = true;
    }
    return annuali;
}

// Handles each additional-hours code once, on its first entry, with the month's total for that
// code. With the aggregation flag set, daytime hours are added to an existing slot, so a second
// run would double them.
void sbFasceAnnualiAggregate(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                             const std::vector<VoceStraordinario>& voci) {
    std::vector<int> fatti;
    for (int k = 0; k < static_cast<int>(voci.size()); ++k) {
        const VoceStraordinario& v = voci[static_cast<std::size_t>(k)];
        if (!supplementare(v.tipo) || v.modo != MODO_ANNUALE ||
            std::find(fatti.begin(), fatti.end(), v.codice) != fatti.end())
            continue;
        fatti.push_back(v.codice);
        Dec mese;
        for (const VoceStraordinario& w : voci)
            if (w.codice == v.codice) mese += w.ore;
        if (mese.zero() || fasciaPiuAlta(v) < 0) continue;
        sbFasceCumulative(ctx, t, voci, k, mese, fnOreCodiceMesiPrecedenti(ctx, t, v.codice),
                          ColonnaOre::Sospesa);
    }
}

// Sums overtime only, leaving additional hours out. It reads the main column, so hours still
// suspended are missing from the result.
Dec fnOreStraordinarioRisultato(const TrasferimentoStraordinari& t) {
    Dec ore;
    for (const SlotStraordinario& s : t.slot) {
        if (s.causale == 0) break;
        const int tipo = fnTipoEventoStraordinario(s.codice);
        if (tipo == STRAORDINARIO_DIURNO || tipo == STRAORDINARIO_NOTTURNO) ore += s.ore;
    }
    return ore;
}

// Compares the overtime with the yearly and weekly limits and only shows messages; the slots are
// not changed. A limit of 0 is not checked, and hours equal to the limit raise no message.
int fnControllaLimitiStraordinario(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                                   const std::vector<VoceStraordinario>& voci,
                                   const char* supplementari, int codiceStraordinari) {
    std::vector<char> feriale;
    if (fnLeggiTabellaStraordinariDipendente(ctx, 'A', codiceStraordinari, feriale) != 1) return 0;
    const Dec delMese = fnOreStraordinarioRisultato(t);
    if (delMese.zero()) return 0;
    const char* r = feriale.data();
    const Dec annuo = pds::dec(r, ts::TS_LIMITE_ANNUO);
    if (annuo > Dec{}) {
        // The year is this month's overtime, the other payslips not marked as carried to the
        // record, and the yearly hours held in the additional-hours table. With a limit of 250,
        // totals of 230, 15 and 5 pass, and one more hour gives the message.
        Dec totale =
            delMese + sommaBusteAnno(ctx, 12, bu::BU_ORE_STRAORDINARIO_FRANCHIGIA, false, true);
        const Dec pregresse = pds::dec(supplementari, da::DA_ORE_STRAORDINARIO_ANNO);
        if (pregresse > Dec{}) totale += pregresse;
        if (totale > annuo)
            mostra("Le ore di straordinario erogate " + testoOreStraordinario(totale) +
                   " superano il limite annuale di " + testoOreStraordinario(annuo) +
                   " indicato nella sezione 'Straordinario e maggiorazioni' della tabella "
                   "contratti. In ogni caso la causale di straordinario sar\xe0 riportata con le "
                   "ore effettivamente indicate nella gestione presenze.");
    }
    const Dec settimanale = pds::dec(r, ts::TS_LIMITE_SETTIMANALE);
    if (settimanale > Dec{}) {
        const int inizio = giornoInizio(ctx, t, r, ts::TS_INIZIO_SETTIMANA_LIMITI);
        std::vector<int> viste;
        for (const VoceStraordinario& v : voci) {
            if (v.tipo != STRAORDINARIO_DIURNO && v.tipo != STRAORDINARIO_NOTTURNO) continue;
            const int settimana = fnSettimanaDellAnno(v.data, inizio);
            if (std::find(viste.begin(), viste.end(), settimana) != viste.end()) continue;
            // Only the first week met can reach back into the month before, which relies on the
            // entries being in date order.
            const bool prima = viste.empty();
            viste.push_back(settimana);
            Dec ore;
            std::vector<int> codici;
            for (const VoceStraordinario& w : voci) {
                if (w.tipo != STRAORDINARIO_DIURNO && w.tipo != STRAORDINARIO_NOTTURNO) continue;
                if (fnSettimanaDellAnno(w.data, inizio) != settimana) continue;
                ore += w.ore;
                // The earlier days are read per code, so each code is added once even when it has
                // several entries in the week.
                if (prima && std::find(codici.begin(), codici.end(), w.codice) == codici.end()) {
                    codici.push_back(w.codice);
                    ore += fnOreSettimanaMesePrecedente(ctx, t, w, inizio);
                }
            }
            if (ore > settimanale) {
                mostra(
                    "Le ore di straordinario settimanale erogate superano il limite "
                    "settimanale di " +
                    testoOreStraordinario(settimanale) +
                    " indicato nella sezione 'Straordinario e maggiorazioni' della tabella "
                    "contratti. In ogni caso la causale di straordinario sar\xe0 riportata con "
                    "le ore effettivamente indicate nella gestione presenze.");
                // One message covers the check, so the remaining weeks are not examined.
                break;
            }
        }
    }
    return 0;
}

// Shows the messages that sbRegistraOreSupplementari gathered, so they appear once, after the
// entries have been spread.
void fnMostraMessaggiSupplementari(const TrasferimentoStraordinari& t) {
    mostra(t.messaggioGiornaliero);
    mostra(t.messaggioSettimanale);
}

}  // namespace kal::payslip
