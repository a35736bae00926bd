/*
 * Pays the 100-euro bonus of March 2020 by writing a BON100 row among the pay-item rows of the
 * context's payslip. The row is built by a chain of tests on the employee's supplementary data,
 * the kind of payslip, earlier payments and income, followed by a proportion between time worked
 * and time workable. Time worked comes either from the attendance sheet, day by day, or from the
 * stored base payslips, through a visitor that adds up their time. Both ways return a 7-byte
 * decimal in the unit asked for, 'G' for days or 'H' for hours, and both count some pay items as
 * work. The calendar counts depend on the attendance switch in the context, which is changed for
 * the count and then restored.
 */
#include "payslip_engine/causali/bonus_100_marzo_2020.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/presenze/calendario_lavoro.hpp"
#include "payslip_engine/presenze/giorni_settimana_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int ANNO_BONUS = 2020;
constexpr int MESE_LAVORO = 3;
// The log field that the valuation clears and then uses for its logged divisions, multiplications
// and rounding.
constexpr int CAMPO_LOG_BONUS = 343;
constexpr int CONTEGGIO_MESE = 4;            // the whole month's working days
constexpr int CONTEGGIO_MESE_INTEGRATO = 5;  // the same when the employee's data add to it
// The two values a payslip visitor returns: PROSEGUI to go on with the next payslip, FERMA once
// the answer is known.
constexpr int PROSEGUI = 1;
constexpr int FERMA = 2;
// The amount for a month worked in full; a month worked in part gets a share of it.
const Dec BONUS = Dec::daIntero(100);
const Dec REDDITO_MASSIMO = Dec::daIntero(40000);

// The view is given its length of 2 because the literal holds a NUL, which would otherwise end it
// after the space. A field of blanks, of NULs or of no characters therefore counts as empty.
bool vuoto(std::string_view testo) {
    return testo.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

bool personalizzazione(const char* definizione, std::string_view testo) {
    return pds::inizia(definizione, ca::CA_CLASSE, testo);
}

// The company keeps its employees' attendance.
bool conPresenze(const CalcoloBustaContext* ctx) {
    return pds::lettera(ctx->recordDitta, pds::ditte::DT_RIPRESE_ORARIO) == 'S';
}

// The working days and hours of the month on the employee's calendar, counted as the company's
// attendance option says; the context's attendance switch is put back afterwards.
void lavorabiliCalendario(CalcoloBustaContext* ctx, int tipo, int mese, int anno, Dec* giorni,
                          Dec* ore) {
    // The calendar count takes the attendance option from the context and not from a parameter, so
    // the switch is set from the company record for this call and restored right after it. Either
    // output pointer may be null when the caller needs just the other value.
    const int32_t presenze = ctx->gestionePresenze;
    ctx->gestionePresenze = conPresenze(ctx) ? 1 : 0;
    char g[7] = {}, h[7] = {};
    fnContaGiorniCalendario(ctx, g, h, tipo, mese, anno);
    ctx->gestionePresenze = presenze;
    if (giorni != nullptr) *giorni = Dec::carica(g, 7);
    if (ore != nullptr) *ore = Dec::carica(h, 7);
}

// Carries the current payslip into the visitor and the answer back out of it through the untyped
// data pointer.
struct RicercaBonus {
    const char* busta;
    bool trovato = false;
};

// Looks for a BON100 item among the stored items of one payslip. The current payslip is itself
// skipped, so a bonus already stored on it does not stop its own recalculation. For a March
// payslip of kind 'B' and number 1, the 'B' payslip number 0 and the 'A' payslips of March are
// examined, while 'B' numbers 1 and 2 are passed over.
int visitaBustaBonus(char* letta, void* dati) {
    auto* r = static_cast<RicercaBonus*>(dati);
    const char* busta = r->busta;
    // In the payslip's own month, the payslips of its kind from its number on are not earlier.
    if (pds::intero(letta, bu::BU_MESE) == pds::intero(busta, bu::BU_MESE) &&
        pds::lettera(letta, bu::BU_GENERE) == pds::lettera(busta, bu::BU_GENERE) &&
        pds::intero(letta, bu::BU_NUMERO) >= pds::intero(busta, bu::BU_NUMERO))
        return PROSEGUI;
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    // A payslip whose item record cannot be read counts as one without the bonus, and the search
    // goes on.
    if (labor::files::fnLAVLeggiRecordCausaleW32(letta, causali.data(), 1, 0) != 0) return PROSEGUI;
    std::vector<char> definizione;
    for (int j = 0; j < cb::CB_CODICE.ripetizioni; ++j) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, j);
        // The stored items are filled from the first slot on, so a zero code ends the list.
        if (codice == 0) break;
        if (leggiDefinizioneCausale(codice, definizione) &&
            personalizzazione(definizione.data(), "BON100")) {
            r->trovato = true;
            return FERMA;
        }
    }
    return PROSEGUI;
}

// The running total of the payslip visitor, with the unit in which the time is counted.
struct TempoBuste {
    CalcoloBustaContext* ctx;
    char unita;
    Dec totale;
};

int visitaBustaTempo(char* letta, void* dati) {
    auto* t = static_cast<TempoBuste*>(dati);
    char tempo[7] = {};
    sbTempoLavoratoBustaBonus100(t->ctx, letta, tempo, t->unita);
    t->totale += Dec::carica(tempo, 7);
    return PROSEGUI;
}

// What one attendance day gives: its hours with the events that count as work, whether a DIARI
// item stands on it, and whether smart working took the whole day.
struct GiornoBonus {
    Dec ore;
    bool diari = false;
    bool agileIntero = false;
};

// Starts from the hours of the day and corrects them event by event. With 8 hours, an STD event of
// 2 and a smart working event of 3, a count in hours gives 8 + 2 - 3 = 7. In days the smart
// working hours are not taken off; they matter just when they equal the hours of the day.
GiornoBonus giornoBonus(const char* giorno, char unita, TabellaEventiAperta& eventi) {
    GiornoBonus g;
    g.ore = pds::dec(giorno, pr::PR_ORE);
    std::vector<char> evento, definizione;
    for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
        const int codice = pds::intero(giorno, pr::PR_EVENTO, k);
        // A zero slot is skipped and does not end the loop, because a later slot of the day may
        // still hold an event.
        if (codice == 0 || !eventi.leggi(codice, evento)) continue;
        const Dec importo = pds::dec(giorno, pr::PR_ORE_EVENTO, k);
        const std::string_view classe = pds::testo(evento.data(), ev::EV_CLASSE_STRAORDINARIO);
        if (classe == "STD" || classe == "STN") {
            // STD and STN add their hours directly. The pay item behind the event is looked up
            // just for events with an empty class, where its definition decides whether the hours
            // count.
            g.ore += importo;
        } else if (vuoto(classe) && leggiDefinizioneCausale(
                                        pds::intero(evento.data(), ev::EV_CAUSALE), definizione)) {
            if (pds::lettera(definizione.data(), ca::CA_BYTE_127) == 'D') {
                g.ore += importo;
            } else if (personalizzazione(definizione.data(), "DIARI")) {
                g.ore += importo;
                // Remembered apart from the hours because a day with a DIARI item counts as worked
                // in days even when its hours come to zero.
                g.diari = true;
            }
        }
        // Smart working is not work at the workplace.
        if (pds::testo(evento.data(), ev::EV_MARCA) == "SMW") {
            // In days, smart working of 8 hours on a day of 8 excludes the day, while 4 hours out
            // of 8 leave it a worked day. Once set, the flag stays set through the later events.
            if (unita == 'G')
                g.agileIntero = g.agileIntero || importo == pds::dec(giorno, pr::PR_ORE);
            else
                g.ore -= importo;
        }
    }
    return g;
}

}  // namespace

// Reads the employee's payslips of the year from March to the month of this payslip and leaves the
// decision on each to the visitor.
int fnBonus100GiaErogato(const char* busta) {
    RicercaBonus ricerca{busta};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), MESE_LAVORO, pds::intero(busta, bu::BU_DIPENDENTE), "AB",
        0, pds::intero(busta, bu::BU_MESE), ' ', 0, 0, visitaBustaBonus, &ricerca);
    return ricerca.trovato ? 1 : 0;
}

// Begins with the days or hours on the payslip and adds the stored items whose definition has 'D'
// in CA_BYTE_127. When the item record cannot be read, the payslip's own figure stands alone.
void sbTempoLavoratoBustaBonus100(CalcoloBustaContext* ctx, const char* busta, char* risultato,
                                  char unita) {
    const bool ore = unita == 'H';
    Dec tempo = ore ? pds::dec(busta, bu::BU_ORE_LAVORATE)
                    : Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) == 0) {
        std::vector<char> definizione;
        for (int j = 0; j < cb::CB_CODICE.ripetizioni; ++j) {
            const int codice = pds::intero(causali.data(), cb::CB_CODICE, j);
            if (codice == 0) break;
            if (!leggiDefinizioneCausale(codice, definizione) ||
                pds::lettera(definizione.data(), ca::CA_BYTE_127) != 'D')
                continue;
            Dec quantita = pds::dec(causali.data(), cb::CB_QUANTITA, j);
            const char esposizione = pds::lettera(definizione.data(), ca::CA_UNITA);
            // Brings the quantity to the unit asked for. With 8 daily hours, an item of 16 hours
            // adds 2 days, and an item of 2 days adds 16 hours. A quantity already in that unit is
            // added unchanged.
            if (!ore && esposizione == 'H')
                quantita = valori::dividi(quantita, oreGiorno);
            else if (ore && esposizione == 'G')
                quantita = quantita * oreGiorno;
            tempo += quantita;
        }
    }
    // Hours are held to the working hours of March 2020 on the calendar: 180 against 176 workable
    // gives 176. A count in days is not limited here.
    if (ore) {
        Dec lavorabili;
        lavorabiliCalendario(ctx, CONTEGGIO_MESE, MESE_LAVORO, ANNO_BONUS, nullptr, &lavorabili);
        if (tempo > lavorabili) tempo = lavorabili;
    }
    tempo.salva(risultato, 7);
}

// Reads the sheet one day at a time for the employee of the context's payslip. The result is set
// to zero first, so the early returns on an archive that does not open leave a valid zero and not
// an unset decimal.
int fnTempoLavoratoPresenzeBonus100(CalcoloBustaContext* ctx, int mese, int anno, char* risultato,
                                    char unita) {
    Dec::daIntero(0).salva(risultato, 7);
    std::vector<char> calendario(DIMENSIONE_RECORD, '\0');
    // Without the month's calendar the count still goes on, but the hours of a day are then not
    // limited.
    const bool conCalendario = fnLeggiCalendarioAnnoMese(ctx, calendario.data(), anno, mese) == 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    TabellaEventiAperta eventi;
    if (!eventi.aperta()) return 0;
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    Dec totale;
    for (int g = 1; g <= core::giorniNelMese(anno, mese); ++g) {
        // The buffer serves both as key and as record read, so it is cleared and the full key
        // written again for each day. A day without a record adds nothing.
        std::fill(giorno.begin(), giorno.end(), '\0');
        char* r = giorno.data();
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, anno);
        pds::setIntero(r, pr::PR_MESE, mese);
        pds::setIntero(r, pr::PR_GIORNO, g);
        pds::setIntero(r, pr::PR_DIPENDENTE, dipendente);
        if (pres.leggiEsatto(giorno) != 0) continue;
        const GiornoBonus lavoro = giornoBonus(r, unita, eventi);
        if (unita == 'G') {
            // Whole-day smart working excludes the day even when a DIARI item stands on it.
            // Otherwise a day counts as one whatever its hours, provided they are above zero or a
            // DIARI item is present.
            if (lavoro.agileIntero || (lavoro.ore <= Dec{} && !lavoro.diari)) continue;
            totale += Dec::daIntero(1);
            continue;
        }
        Dec ore = lavoro.ore;
        if (conCalendario) {
            Dec delGiorno;
            int giorni = 0;
            // The hours the calendar gives for this date become the ceiling of the day: 10 hours
            // on a day of 8 count 8.
            fnGiorniEventoDaPresenze(ctx, busta, &delGiorno, &giorni,
                                     core::numeroGiorno(anno, mese, g), anagrafica, "", 0,
                                     calendario.data(), CONTEGGIO_MESE);
            if (ore > delGiorno) ore = delGiorno;
        }
        // A day can fall below zero once smart working is taken off; it is dropped so that it does
        // not reduce the hours of other days.
        if (ore > Dec{}) totale += ore;
    }
    totale.salva(risultato, 7);
    return 0;
}

// The company's attendance option chooses the source. The employee number passed in is used for
// the payslip reading; the attendance count takes the employee from the context's payslip instead.
int fnTempoLavoratoMeseBonus100(CalcoloBustaContext* ctx, int mese, int anno, int dipendente,
                                char* risultato, char unita) {
    Dec::daIntero(0).salva(risultato, 7);
    if (conPresenze(ctx)) return fnTempoLavoratoPresenzeBonus100(ctx, mese, anno, risultato, unita);
    TempoBuste tempo{ctx, unita, Dec{}};
    // Kind 'B' and the same month as both start and end keep the sum to the base payslips of that
    // month.
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "B", 0, mese, ' ', 0,
                                                       0, visitaBustaTempo, &tempo);
    tempo.totale.salva(risultato, 7);
    return 0;
}

// The tests come first and leave the rows as they are when one fails. The log is cleared once they
// have passed, then the amount is worked out, and the row is written last.
void sbValorizzaCausaleBon100(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int annoAnagrafica = pds::intero(anagrafica, dip::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    std::vector<char> supplementari(DIMENSIONE_RECORD, '\0');
    // An employee without readable supplementary data gets no bonus, since those data hold the
    // request, the month of payment and the unit.
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
            supplementari.data(), annoAnagrafica, dipendente, 1, 1) != 0)
        return;
    const char* s = supplementari.data();
    if (pds::lettera(s, da::DA_BONUS100) != 'S' ||
        pds::intero(busta, bu::BU_MESE) != pds::intero(s, da::DA_BONUS100_MESE) ||
        pds::intero(busta, bu::BU_ANNO) != ANNO_BONUS)
        return;
    // Only the month's main base payslip, or an additional payslip that stands as the base.
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const bool principale = genere == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
    const bool aggiuntivaBase = genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N';
    // The search for an earlier payment comes last in the condition because it reads stored
    // payslips; an unsuitable payslip never gets that far.
    if ((!principale && !aggiuntivaBase) || fnBonus100GiaErogato(busta) == 1) return;

    std::vector<char> scheda(2 * DIMENSIONE_RECORD, '\0');
    // The income is taken from the numeric card of the year before the master's: 2019 for a 2020
    // master. A card that cannot be read stops the valuation without a message.
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), annoAnagrafica - 1,
                                                        dipendente, 1, 0) != 0)
        return;
    // The limit itself is still within the right: 40,000.00 goes on, 40,000.01 stops with the
    // message.
    if (pds::dec(scheda.data(), dip::DIP_N_REDDITO_ANNO) > REDDITO_MASSIMO) {
        fnMessaggioBusta(
            10, 21, 0, 12,
            "Il reddito del dipendente dell'anno 2019 \xe8 superiore a Euro 40.000. In "
            "questo caso non ha diritto alla corresponsione del Bonus di 100 euro.");
        return;
    }

    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), CAMPO_LOG_BONUS);
    const fondo_log::Sezione log{ctx, CAMPO_LOG_BONUS};
    // The value '2' selects hours; any other value, a blank included, selects days.
    const char unita = pds::lettera(s, da::DA_BONUS100_UNITA) == '2' ? 'H' : 'G';
    const char* nomeUnita = unita == 'H' ? "Ore" : "Giorni";

    // Workable time of March 2020 on the employee's calendar, with what his data add.
    const Dec lavorabiliAggiunti = pds::dec(s, da::DA_BONUS100_LAVORABILI_AGGIUNTI);
    const Dec lavoratiAggiunti = pds::dec(s, da::DA_BONUS100_LAVORATI_AGGIUNTI);
    const int tipo = !lavorabiliAggiunti.zero() || !lavoratiAggiunti.zero()
                         ? CONTEGGIO_MESE_INTEGRATO
                         : CONTEGGIO_MESE;
    Dec giorni, ore;
    lavorabiliCalendario(ctx, tipo, MESE_LAVORO, ANNO_BONUS, &giorni, &ore);
    const Dec lavorabili = (unita == 'H' ? ore : giorni) + lavorabiliAggiunti;
    // Both divisions below use this value as divisor, so a month with nothing workable ends here.
    if (lavorabili <= Dec{}) return;
    char lavorati[7];
    fnTempoLavoratoMeseBonus100(ctx, MESE_LAVORO, ANNO_BONUS, dipendente, lavorati, unita);
    const Dec tempo = Dec::carica(lavorati, 7) + lavoratiAggiunti;

    char testo[120];
    std::snprintf(testo, sizeof testo, "%s mensili bonus", nomeUnita);
    // With 20 workable days and 15 worked, the unit amount is 100 / 20 = 5, the share 15 / 20 =
    // 0.75, the quantity 20 x 0.75 = 15 and the total 5 x 15 = 75. The steps are kept apart so
    // that the log shows them one by one.
    const Dec unitario = fondo_log::dividi(log, BONUS, "Importo unitario", lavorabili, testo);
    std::snprintf(testo, sizeof testo, "(%s lavorat%c mensili : %s lavorabili mensili)", nomeUnita,
                  unita == 'G' ? 'i' : 'e', nomeUnita);
    const Dec quota = fondo_log::dividi(log, tempo, testo, lavorabili, "");
    const Dec quantita = fondo_log::moltiplica(log, lavorabili, nomeUnita, quota, "");
    Dec totale = fondo_log::moltiplica(log, unitario, "Importo totale", quantita, "");
    if (totale <= Dec{}) return;

    // An existing BON100 row is used again, so a second calculation does not add another one.
    // Otherwise the first row with code zero is taken, and with no free row nothing is written.
    int n = fnTrovaRigaPersonalizzazione(ctx, "BON100");
    if (n < 0) {
        for (n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        }
        if (n >= riga_causale::NUMERO_RIGHE) return;
    }
    fnEliminaRigaCausale(ctx, n);
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    // The definition must match the unit of the count, because the quantity stored below is in
    // days or in hours accordingly.
    if (fnLeggiCausalePersonalizzazioneUnitaTipo("BON100", unita, '+', definizione.data()) != 1)
        return;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione.data(), ca::CA_CODICE)) != 0) return;
    // The row takes its general data from the definition first; quantity, unit amount and total
    // are then set on top of it.
    sbImpostaRigaDaDefinizione(ctx, n, definizione.data(), 'C');
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_ORE, quantita);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitario);
    // Rounds, and logs the rounding, just when it would change the amount, so an exact total adds
    // no line to the log.
    if (valori::arrotonda(totale, 0) != totale) totale = fondo_log::arrotonda(log, totale);
    pds::setDec(r, rcb::RCB_IMPORTO, totale);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    // Done last, because the row number n may no longer point to this row after the rows are
    // compacted.
    sbCompattaRigheCausali(ctx);
}

}  // namespace kal::payslip
