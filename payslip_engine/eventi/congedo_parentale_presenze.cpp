/*
 * Splits the month's parental leave entries into pay rows by rate tier: first the event's own
 * item, up to the days still available at 80 %, then its further items, by how much leave the
 * child has already used. For each tier the development sets a quantity, has the attendance sheet
 * walked day by day to find the date the tier ends on, and builds a row from the result. A running
 * state per event carries the next start date and leftover hours from tier to tier, so an event's
 * own entry has to come before its further ones. The month's entries are edited in place along the
 * way.
 */
#include "payslip_engine/eventi/congedo_parentale_presenze.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/detrfam_successivo.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/eventi/causali_eventi_presenze.hpp"
#include "payslip_engine/eventi/giorni_congedo_parentale.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using core::Dec;
using core::ModoArrotondamento;

namespace {
namespace ab = pds::abuste;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rcb = pds::riga_causale_busta;
}  // namespace

// Only '+' rounds up; any other character rounds down. A quantity of 2.4 gives 3 with '+' and 2
// otherwise.
int fnGiorniInteriDaDecimale(const char* quantita, char arrotondamento) {
    const Dec q = Dec::carica(quantita, 7);
    const Dec giorni = q.arrotondato(
        0, arrotondamento == '+' ? ModoArrotondamento::Eccesso : ModoArrotondamento::Difetto);
    return static_cast<int>(giorni.parteIntera());
}

// Answers 1 when the event names at least one item and none that can be read is of another class.
// An item that cannot be read still counts as named, so an event with just such an item also gives
// 1; an event without items gives 0.
int fnIsEventoSoloConor(const char* evento) {
    bool conVoce = false;
    std::vector<char> definizione(DIMENSIONE_RECORD);
    for (int i = 0; i < pds::eventi::EV_CAUSALI.ripetizioni; ++i) {
        const int causale = pds::intero(evento, pds::eventi::EV_CAUSALI, i);
        if (causale == 0) continue;
        conVoce = true;
        // The buffer is cleared for each item so that no text of the previous definition is left
        // in it.
        std::fill(definizione.begin(), definizione.end(), '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                1) < 1)
            continue;
        const std::string_view p = pds::testo(definizione.data(), pds::causa::CA_CLASSE);
        if (p.substr(0, 5) != "CONOR") return 0;
    }
    return conVoce ? 1 : 0;
}

void sbGiorniCongedoUsufruibili(int azienda, const char* busta, const char* codiceFiscale,
                                Dec* residuo) {
    char usati[7] = {};
    Giorni80RMG_fnConteggiaUsufruiti(azienda, busta, codiceFiscale, usati, nullptr);
    // The days already used may exceed the allowance; the remainder then stops at zero, so that
    // callers can use it as a ceiling.
    const Dec resto = Dec::daIntero(CONGEDO_GIORNI_80) - Dec::carica(usati, 7);
    *residuo = resto < Dec{} ? Dec{} : resto;
}

// Finds the last date of a tier by turning each day's leave hours into a fraction of a day until
// the entry's quantity is reached. `riporto` and `scarto` enter with the previous tier's figures
// and leave with those for the next. A non-zero `limite` makes days without hours part of the
// period. If the sheet cannot be opened the entry keeps its dates.
void sbCollocaGiorniCongedo(CalcoloBustaContext* ctx, int azienda, int dipendente,
                            VoceEventoMese* voce, int giorni, Dec* riporto, Dec* scarto,
                            int32_t limite) {
    char percorso[LUNGHEZZA_PERCORSO];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/pres", azienda);
    isam::ArchivioAperto pres(percorso, 'r', 'm');
    if (!pres) return;
    const Dec quantita = Dec::carica(voce->quantita, 7);
    // The leave's daily quantity entered for the employee stands for the day's hours.
    const Dec giornaliera = pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_IMPORTO_CONOR);
    const int32_t primo = voce->primaData;
    // The entry's end is saved first because ultimaData is rewritten as the walk advances; the
    // loop must still stop at the original end.
    const int32_t ultimo = voce->ultimaData;
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    Dec maturato;
    int restanti = giorni;
    for (int32_t d = primo;;) {
        const core::DataCivile c = core::dataDaNumero(d);
        char* r = giorno.data();
        if (leggiGiornoFoglio(pres, giorno, dipendente, c.anno, c.mese, c.giorno) != 0) return;
        // The day's other hours (worked, and other absences) and the leave's own hours.
        Dec altre = pds::dec(r, pr::PR_ORE);
        Dec ore;
        bool conEvento = false;
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            const int codice = pds::intero(r, pr::PR_EVENTO, k);
            if (codice == 0) continue;
            if (codice == voce->evento) {
                ore = pds::dec(r, pr::PR_ORE_EVENTO, k);
                conEvento = true;
            } else if (fnLeggiTabellaEventi(codice, evento.data()) == 1 &&
                       pds::lettera(evento.data(), ev::EV_GENERE) == 'A') {
                altre += pds::dec(r, pr::PR_ORE_EVENTO, k);
            }
        }
        // The first day can be shared with the previous tier, whose part of the hours is taken off
        // here.
        if (d == primo) ore -= *scarto;
        // With a limit set, a day without any hours, such as a rest day, extends the period
        // without using up quantity. Going past the limit ends the tier and clears the carried
        // hours.
        if (limite != 0 && altre.zero() && ore.zero()) {
            voce->ultimaData = d++;
            if (d > limite) {
                *riporto = Dec{};
                return;
            }
            if (d > ultimo) return;
            continue;
        }
        if (maturato < quantita) {
            if (conEvento) voce->ultimaData = d;
            // Leave hours covered by other hours carried from earlier days use up that carry;
            // otherwise the day takes one of the whole days allowed. The day's own other hours
            // join the carry only afterwards, so they can cover later days but not this one.
            if (ore <= *riporto)
                *riporto -= ore;
            else
                --restanti;
            *riporto += altre;
            if (restanti < 0) {
                if (limite != 0) *riporto = Dec{};
                return;
            }
            // Without a daily quantity for the employee the day is measured by its own total: 4
            // hours of leave beside 4 worked make 0.5 of a day. The zero test avoids dividing on a
            // day without hours.
            const Dec divisore = giornaliera.zero() ? ore + altre : giornaliera;
            if (!divisore.zero()) maturato += Dec::dividi(ore, divisore);
        }
        // Starting with no leftover, 2.5 days over full 8-hour leave days reach 3 on the third
        // day, so 0.5 x 8 = 4 hours are set aside and the next tier begins on that same day.
        if (maturato > quantita) {
            // Part of the last day's hours are left to the next tier.
            *scarto = (maturato - quantita) * (ore + altre) - *scarto;
            return;
        }
        // The tier ends exactly with this day, and a carry is kept for the next tier only when no
        // limit was given.
        if (maturato == quantita) {
            if (limite != 0) *riporto = Dec{};
            return;
        }
        if (++d > ultimo) return;
    }
}

// Builds the row from a copy, so that the rounding to three decimals and the dates dropped for an
// undated item do not alter the month's entry. The answer is that of the common row construction,
// or 0 when the definition cannot be read.
int fnRigaCausaleConor(CalcoloBustaContext* ctx, int* righe, int causale,
                       const VoceEventoMese& voce, const char* evento) {
    std::vector<char> definizione;
    if (!leggiDefinizioneCausale(causale, definizione)) return 0;
    const bool datata = fnIsCausaleDatata(definizione.data()) == 1;
    VoceEventoMese dati = voce;
    Dec::carica(voce.quantita, 7).arrotondato(3).salva(dati.quantita, 7);
    if (!datata) dati.primaData = dati.ultimaData = 0;
    // The index is taken before the call because building the row raises `*righe`.
    const int n = *righe;
    const int esito = fnCostruisciRigaPresenze(ctx, dati, causale, evento, righe);
    // Without a new row there is nothing to complete, and the event's fixed-month item goes
    // without the declaration codes.
    if (esito != 1 || causale == pds::intero(evento, ev::EV_CAUSALE_MESE_FISSO)) return esito;
    // The row's declaration codes, which may cut its days at the child's last indemnified
    // birthday.
    char* r = riga(ctx, n);
    int32_t fine = pds::data(r, rcb::RCB_DATA_FINE);
    char giorni[7];
    pds::dec(r, rcb::RCB_ORE).salva(giorni, 7);
    // The end date and the days are passed by address and may come back reduced, so both are
    // written back to the row.
    NuovoCongedoPaternitaObbligatorio_fnCalcolaCodiciUniemens(
        ctx, std::atoi(ctx->codiceDittaTesto), causale, pds::data(r, rcb::RCB_DATA_INIZIO), &fine,
        giorni, ctx->recordBusta, ctx->datiNuovoConguaglio, ctx->datiSBuste);
    pds::setData(r, rcb::RCB_DATA_FINE, fine);
    pds::setDec(r, rcb::RCB_ORE, Dec::carica(giorni, 7));
    return esito;
}

namespace {

namespace bu = pds::buste;
namespace tc = pds::tabco;

// The host's action that lets the user choose the employee's INPS indemnity table.
constexpr int AZIONE_TABELLA_INDENNITA = 33;

// The search key is laid over a blank record, which the read then fills; false means there is no
// such table.
bool recordIndennita(int codice, std::vector<char>& record) {
    record.assign(DIMENSIONE_RECORD, ' ');
    pds::setLettera(record.data(), tc::TC_TIPO, '3');
    pds::setIntero(record.data(), tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(record.data(), tc::TC_LIVELLO, 'I');
    return fnLeggiTabellaBusta(0, 0, '3', "/usr/pag/base/tabco", record.data(), 0) == 1;
}

// The anniversary `anni` years after a date (same month and day; the 29th of February of a
// year that has none becomes the 28th).
int32_t anniversario(int32_t data, int anni) {
    // The date must not be 0; the caller tests the birth date before asking for an anniversary.
    const core::DataCivile c = core::dataDaNumero(data);
    const int anno = c.anno + anni;
    return core::numeroGiorno(anno, c.mese, std::min(c.giorno, core::giorniNelMese(anno, c.mese)));
}

// The running figures of one event's entries: the date the next tier starts from, the hours
// carried and left over between tiers, the days at 80 % and the leave already had.
struct StatoCongedo {
    int evento = 0;
    int32_t corrente = 0;
    Dec riporto, scarto;
    // disponibili is the ceiling of the 80 % tier and also what the further items subtract from
    // their quantity; usati is the point on the cumulative scale where those items begin.
    Dec disponibili, usati;
    int32_t ultimaEvento = 0;  // the entry's last date when the event pays only leave items
};

// A tier of `quantita` days of the entry, from the running date: placed on the sheet, the running
// date moved on past it.
void collocaTier(CalcoloBustaContext* ctx, int azienda, int dipendente, VoceEventoMese& voce,
                 Dec quantita, StatoCongedo& s, int32_t limite) {
    // The quantity is stored in the entry because both the placement and the row construction read
    // it from there. The day count is rounded up since a part day still occupies a date: 2.5 days
    // may touch 3.
    quantita.salva(voce.quantita, 7);
    voce.primaData = s.corrente;
    sbCollocaGiorniCongedo(ctx, azienda, dipendente, &voce,
                           fnGiorniInteriDaDecimale(voce.quantita, '+'), &s.riporto, &s.scarto,
                           limite);
    // Hours left over mean that the last day is shared, so the next tier starts on it; otherwise
    // it starts the day after.
    s.corrente = s.scarto.zero() ? voce.ultimaData + 1 : voce.ultimaData;
}

Dec minimo(Dec a, Dec b) { return a < b ? a : b; }
Dec massimo(Dec a, Dec b) { return a < b ? b : a; }

}  // namespace

// Every exit answers 0: missing data end the work without rows, and a row that answers below 0
// ends it with `*righe` at the rows built so far. Entries change as they are handled, with
// quantities cut to their tier or zeroed and dates moved.
int fnSviluppaCongedoParentale(CalcoloBustaContext* ctx, int* righe, int mesePrecedente) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int azienda = std::atoi(ctx->codiceDittaTesto);

    // 1. The employee's C data and the contract's indemnity record (asked of the host when the
    // master names none).
    std::vector<char> datiC(2 * DIMENSIONE_RECORD, '\0');
    // This read acts as a gate: unless it answers 0, no leave row is built.
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), anno, dipendente, labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    std::vector<char> indennita;
    int codice = pds::intero(anagrafica, pds::dip::DIP_TABELLA_INDENNITA);
    if (codice == 0) {
        codice = fnChiamaHost(ctx, AZIONE_TABELLA_INDENNITA);
        // The chosen table is checked before its number goes into the master record, so a choice
        // without a record is not saved.
        if (codice <= 0 || !recordIndennita(codice, indennita)) return 0;
        pds::setIntero(anagrafica, pds::dip::DIP_TABELLA_INDENNITA, codice);
        fnAggiornaAnagraficaDipendente(ctx, anagrafica, 1);
    } else if (!recordIndennita(codice, indennita)) {
        return 0;
    }
    // 2. The thresholds of cumulative leave.
    const Dec sogliaPrima = Dec::daIntero(CONGEDO_SOGLIA_PRIMA);
    const Dec sogliaSeconda = Dec::daIntero(CONGEDO_SOGLIA_SECONDA);

    // 3. The month's leave entries of this payslip, in order.
    const bool meseDiviso = pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V';
    std::vector<StatoCongedo> stati;
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    int ultimaRigaUlteriore = -1;
    int32_t fineUlteriore = 0;
    for (VoceEventoMese& voce : ctx->presenzeMese.voci) {
        if (voce.evento == 0 || voce.causale <= 0) continue;
        int causaleEvento = 0;
        char unita = ' ';
        std::fill(evento.begin(), evento.end(), '\0');
        if (fnClassificaEventoCausale(ctx, voce.evento, &causaleEvento, 1, evento.data(), &unita,
                                      voce.causale) != CLASSE_PRESENZA_CONOR)
            continue;
        const char* e = evento.data();
        const bool meseSuccessivo =
            meseDiviso && pds::lettera(e, ev::EV_MESE_PRECEDENTE) == 'S';
        // Each entry belongs to one of the two passes. In a company with the flag 'V', events
        // marked 'S' wait for the pass with `mesePrecedente` set; in any other company that pass
        // finds nothing to do.
        if (meseSuccessivo != (mesePrecedente != 0)) continue;
        const bool soloConor = fnIsEventoSoloConor(e) == 1;
        int ulteriore = -1;
        // The position among the event's first three items decides the tier: 0 up to the first
        // threshold, 1 between the two, 2 beyond the second. An item found in none of them stays
        // at -1.
        for (int k = 0; k < 3; ++k)
            if (pds::intero(e, ev::EV_CAUSALI, k) == voce.causale) {
                ulteriore = k;
                break;
            }

        if (voce.causale == pds::intero(e, ev::EV_CAUSALE) &&
            voce.causale != pds::intero(e, ev::EV_CAUSALE_MESE_FISSO)) {
            // 4. The event's own item: the days at 80 %. The event's running figures start
            // here, also for an item that cannot be read (which gets no row).
            stati.erase(
                std::remove_if(stati.begin(), stati.end(),
                               [&](const StatoCongedo& x) { return x.evento == voce.evento; }),
                stati.end());
            // The reference stays valid for this iteration because nothing else is added to the
            // vector before the next entry.
            StatoCongedo& s = stati.emplace_back();
            s.evento = voce.evento;
            s.corrente = voce.primaData;
            std::vector<char> definizione;
            if (!leggiDefinizioneCausale(voce.causale, definizione)) {
                // The available days stay at zero here, so the further items of this event take
                // their full quantity.
                Dec{}.salva(voce.quantita, 7);
                continue;
            }
            // An event that also names items of other classes is not split: its entry becomes a
            // row as it stands.
            if (!soloConor) {
                if (fnRigaCausaleConor(ctx, righe, voce.causale, voce, e) < 0) return 0;
                continue;
            }
            s.ultimaEvento = voce.ultimaData;
            const core::DataCivile inizio = core::dataDaNumero(s.corrente);
            char figlio[16];
            labor::svc5::NuovoCongedoPaternita_fnCodiceFiscaleDaCausaleConoreW32(
                voce.causale, ctx->datiNuovoConguaglio, ctx->datiSBuste, figlio);
            // The available days stay at zero, and everything passes to the further items, unless
            // the 80 % rule applies in the start month and the child is in the family archive.
            if (labor::svc5::Giorni80RMG_fnAttivaCalcoloW32(inizio.mese, inizio.anno) > 0 &&
                fnCercaFiglioDetrfam(azienda, anno, dipendente, figlio, 0) > 0)
                sbGiorniCongedoUsufruibili(azienda, busta, figlio, &s.disponibili);
            char usati[7] = {};
            fnGiorniCongedoIndennizzatiFruiti(azienda, busta, figlio, usati, nullptr, 1);
            s.usati = Dec::carica(usati, 7);

            // The child's age limits: the 6th year (from the entry into the family for an
            // adopted or fostered child) and the 18th birthday.
            char data[4] = {};
            sbDataNascitaDaCodiceFiscale(inizio.anno, figlio, data);
            const int32_t nascita = core::caricaInt32(data);
            std::vector<char> familiare(DIMENSIONE_RECORD, '\0');
            int32_t ingresso = 0;
            if (fnCercaFamiliareDetrfam(azienda, anno, dipendente, figlio, 0, familiare.data()) > 0)
                ingresso = pds::data(familiare.data(), pds::detrfam::DF_DATA_INGRESSO);
            // With an unknown birth date both limits are 0, so the start date lies past them and
            // no day is paid at 80 %.
            const int32_t sesto =
                nascita == 0 ? 0 : anniversario(ingresso != 0 ? ingresso : nascita, 6);
            const int32_t diciottesimo = nascita == 0 ? 0 : anniversario(nascita, 18);
            const int32_t fine = voce.ultimaData;
            bool limitato = false;
            // For a child who entered the family late the six years can run past the 18th
            // birthday: entry at 14 gives a limit at 20, so adulthood is what cuts the days.
            if (ingresso != 0 && nascita != 0) {
                if (s.corrente > diciottesimo) {
                    s.disponibili = Dec{};
                    limitato = true;
                } else if (s.corrente <= sesto && fine > diciottesimo) {
                    char entro[7] = {};
                    fnGiorniCongedoFoglioPresenze(ctx, azienda, voce.causale, s.corrente,
                                                  diciottesimo, entro, busta,
                                                  ctx->datiNuovoConguaglio);
                    s.disponibili = minimo(s.disponibili, Dec::carica(entro, 7));
                    limitato = true;
                }
            }
            if (!limitato) {
                if (s.corrente > sesto) {
                    s.disponibili = Dec{};
                } else if (fine > sesto) {
                    // When the entry crosses the limit, the days are counted on the sheet up to
                    // that date. If 5 fall within it and 12 are available, 5 remain available and
                    // the rest goes to the further items.
                    char entro[7] = {};
                    fnGiorniCongedoFoglioPresenze(ctx, azienda, voce.causale, s.corrente, sesto,
                                                  entro, busta, ctx->datiNuovoConguaglio);
                    s.disponibili = minimo(s.disponibili, Dec::carica(entro, 7));
                }
            }
            const Dec giorni = minimo(Dec::carica(voce.quantita, 7), s.disponibili);
            // Without days at 80 % the entry gets no row, and the running date stays at its start
            // for the first further item.
            if (giorni.zero()) {
                Dec{}.salva(voce.quantita, 7);
                continue;
            }
            // The whole ceiling is added, not just the days taken. The two agree when the entry
            // reaches the ceiling; when it is shorter, a further entry of the same quantity has no
            // days past the ceiling, so the larger figure opens no tier.
            s.usati += s.disponibili;
            collocaTier(ctx, azienda, dipendente, voce, giorni, s, sesto);
            if (fnRigaCausaleConor(ctx, righe, voce.causale, voce, e) < 0) return 0;
            continue;
        }

        // 5. The further items: the days past the 80 % tier, by the child's cumulative leave.
        if (voce.causale == pds::intero(e, ev::EV_CAUSALE_MESE_FISSO) || !soloConor ||
            ulteriore < 0) {
            if (!Dec::carica(voce.quantita, 7).zero() &&
                fnRigaCausaleConor(ctx, righe, voce.causale, voce, e) < 0)
                return 0;
            continue;
        }
        StatoCongedo* s = nullptr;
        for (StatoCongedo& x : stati)
            if (x.evento == voce.evento) s = &x;
        if (s == nullptr) {
            // Without its own item's entry the event's days start from nothing had.
            s = &stati.emplace_back();
            s->evento = voce.evento;
            s->corrente = voce.primaData;
        }
        // usati is not changed by the further items, so they all cut their part from the same
        // stretch, from `da` to `a`. With 20 days entered and 5 at 80 %, 15 remain; if the child
        // is 4 days short of the first threshold, the first item gets 4 and the second 11,
        // provided the second threshold is at least 11 days further on.
        const Dec x = Dec::carica(voce.quantita, 7);
        const Dec oltre = s->disponibili < x ? x - s->disponibili : Dec{};
        const Dec da = s->usati;
        const Dec a = s->usati + oltre;
        Dec parte;
        if (ulteriore == 0)
            parte = da < sogliaPrima ? minimo(a, sogliaPrima) - da : Dec{};
        else if (ulteriore == 1)
            parte = massimo(Dec{}, minimo(a, sogliaSeconda) - massimo(da, sogliaPrima));
        else
            parte = massimo(Dec{}, a - massimo(da, sogliaSeconda));
        // The stretch does not reach this item's tier, so the entry is emptied and the running
        // date is left for the next item.
        if (parte.zero() || parte < Dec{}) {
            Dec{}.salva(voce.quantita, 7);
            continue;
        }
        // No limit date is given here, so days without hours do not extend the period and the
        // carried hours are kept for the next tier.
        collocaTier(ctx, azienda, dipendente, voce, parte, *s, 0);
        const int prima = *righe;
        const int esito = fnRigaCausaleConor(ctx, righe, voce.causale, voce, e);
        if (esito < 0) return 0;
        if (esito == 1) {
            // Only a row really built is remembered, by the index it had before the count was
            // raised.
            ultimaRigaUlteriore = prima;
            fineUlteriore = s->ultimaEvento;
        }
    }
    // 6. The last further row ends where the event ends.
    if (ultimaRigaUlteriore >= 0 && fineUlteriore != 0) {
        char* r = riga(ctx, ultimaRigaUlteriore);
        if (pds::data(r, rcb::RCB_DATA_FINE) != 0 &&
            pds::data(r, rcb::RCB_DATA_FINE) != fineUlteriore)
            pds::setData(r, rcb::RCB_DATA_FINE, fineUlteriore);
    }
    return 0;
}

}  // namespace kal::payslip
