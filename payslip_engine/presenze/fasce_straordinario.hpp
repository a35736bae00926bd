#pragma once
// The pricing core of the month's overtime, surcharge and additional hours: for one entry of the
// month's attendance it works out the quantity the contract's bands apply to (the day's hours, or
// the running hours of the week, the month or the year), splits it into the bands with their pay
// items, keeps a part-timer's additional hours within the full-time hours, and, once the month is
// split, checks the weekly and annual overtime limits. The results gather in a table of slots by
// pay item and attendance event, which the transfer turns into pay-item rows.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Kinds of event, as the overtime codes number them.
inline constexpr int STRAORDINARIO_DIURNO = 1;    // STD
inline constexpr int STRAORDINARIO_NOTTURNO = 2;  // STN
inline constexpr int MAGGIORAZIONE_DIURNA = 3;    // MGD
inline constexpr int MAGGIORAZIONE_NOTTURNA = 4;  // MGN
inline constexpr int SUPPLEMENTARE_DIURNO = 5;    // LSP
inline constexpr int SUPPLEMENTARE_NOTTURNO = 6;  // LSN

// Periods the bands apply to.
inline constexpr int MODO_GIORNALIERO = 1;
inline constexpr int MODO_SETTIMANALE = 2;
inline constexpr int MODO_MENSILE = 3;
inline constexpr int MODO_ANNUALE = 4;

inline constexpr int FASCE_STRAORDINARIO = 5;
inline constexpr int SLOT_STRAORDINARIO = 155;

// One slot of the result: the hours of a pay item for one attendance event. `ore` holds the hours
// already final, `oreSospese` the split of a running weekly or yearly quantity, rewritten at each
// entry and folded into `ore` at a change of week and at the end.
struct SlotStraordinario {
    int causale = 0;  // 0: a free slot
    int secondaCausale = 0;
    int evento = 0;      // the attendance event
    int flagEvento = 0;  // 1: overtime on the weekly rest day
    core::Dec ore;
    core::Dec oreSospese;
    int settimana = 0;
    int codice = 0;  // the overtime code of the entry that wrote last
    int modo = 0;    // and its period
};

enum class ScritturaOre { Somma, Sottrai, Imposta, Azzera };
enum class ColonnaOre { Principale, Sospesa };

// The state of one transfer of the month's overtime.
struct TrasferimentoStraordinari {
    SlotStraordinario slot[SLOT_STRAORDINARIO];
    // Hours of a code read from the sheet once per transfer: of the days of the month before in a
    // week (by its week start) begun there, and of the earlier months of the year (week 0).
    struct OreLette {
        int codice;
        int settimana;
        int inizio;
        core::Dec ore;
    };
    std::vector<OreLette> mesePrecedente;
    std::vector<OreLette> mesiPrecedenti;
    // The additional-hours notices, shown once at the end of the transfer.
    std::string messaggioSettimanale;
    std::string messaggioGiornaliero;
    // True when the month has additional hours of yearly mode only: they are split once per code on
    // the month's total.
    bool supplementariAnnualiAggregati = false;
    // The timetable's first working day, -1 until read.
    int primoGiornoOrario = -1;
};

// One entry of the month being split, with what its tabcostr record gives its kind.
struct VoceStraordinario {
    int codice = 0;    // its overtime code
    int tipo = 0;      // kind 1-6
    core::Dec ore;     // its hours
    int32_t data = 0;  // its day
    int evento = 0;    // its attendance event
    int flagEvento = 0;
    const char* tabella = nullptr;  // the tabcostr record of its day class
    int modo = 0;
    char logica = ' ';
    int fasce = FASCE_STRAORDINARIO;        // 5, or 3 for additional hours
    core::Dec soglie[FASCE_STRAORDINARIO];  // zero: not set
    int causali[FASCE_STRAORDINARIO] = {};
    int secondeCausali[FASCE_STRAORDINARIO] = {};
    int causaliEccedenza[FASCE_STRAORDINARIO] = {};
    int settimana = 0;  // its week of the year by the kind's week start
};

// The week of the year of day `data` for weeks that start on weekday `inizio` (1 Monday ... 7
// Sunday): from the week-start day on or before 1 January, the day's ordinal divided by 7 and
// rounded up. The second form takes the week start from field `inizio` of the tabcostr record
// `tabella`; 0 there takes the employee's timetable, and Monday when that gives none either.
int fnSettimanaDellAnno(int32_t data, int inizio);
int fnSettimanaDellAnno(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t, int32_t data,
                        const char* tabella, const pds::Campo& inizio);
// The first working day (1-7) of the employee's timetable of the month when the timetable asks
// for it, else 0.
int fnPrimoGiornoSettimanaOrario(CalcoloBustaContext* ctx);

// The quantity of entry `indice` of `voci` (the month's entries in order) by the kind's period,
// split into its bands.
void sbRipartisciOreStraordinario(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                                  const std::vector<VoceStraordinario>& voci, int indice);
// The band split of a daily quantity, added to the final hours.
void sbFasceGiornaliere(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                        const std::vector<VoceStraordinario>& voci, int indice, core::Dec q);
// The band split of a running weekly, monthly or yearly quantity `q`, each band set to its share
// in `colonna`; `precedenti` are the code's hours before it (the earlier months of the year, or
// the days of the week that fell in the month before): the limits apply to the sum and only the
// part above `precedenti` is recorded.
void sbFasceCumulative(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                       const std::vector<VoceStraordinario>& voci, int indice, core::Dec q,
                       core::Dec precedenti, ColonnaOre colonna);

// Writes `ore` of band `fascia` of entry `indice`; a part-timer's additional hours added to a
// band are first kept within the week's and the day's full-time hours: when the entry passes
// them, its last hours (those of this band after `oreFascePrima` of its earlier bands) go to the
// band's item beyond full time, or, without one, a notice is kept for the end of the transfer and
// the hours stay as entered. The running splits of a week or a year are written as they come.
void sbRegistraOreSupplementari(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                                const std::vector<VoceStraordinario>& voci, int indice, int fascia,
                                core::Dec ore, ScritturaOre scrittura, ColonnaOre colonna,
                                core::Dec oreFascePrima);
// Writes `ore` of item `causale` into the slot of the item and the entry's attendance event (the
// first free one when none): nothing for zero hours on a new slot.
void sbRegistraOreFascia(TrasferimentoStraordinari& t, const VoceStraordinario& v, int causale,
                         int secondaCausale, core::Dec ore, ScritturaOre scrittura,
                         ColonnaOre colonna);
// Folds the running column into the final hours: with `settimana` -1 every slot, else the weekly
// slots of another week.
void sbConsolidaOreSospese(TrasferimentoStraordinari& t, int settimana);

// Adds to `totale` the hours of code `codice` of the entries before `ultimo` in week `settimana`
// (-1: every week) by the week start of field `inizio` of `tabella`; true when any.
bool fnSommaOreCodiceSettimana(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                               const std::vector<VoceStraordinario>& voci, int ultimo,
                               int settimana, core::Dec* totale, const char* tabella,
                               const pds::Campo& inizio, int codice);
// Hours from the attendance sheet: of code `codice` on the days of the earlier months of the
// year; of the entry's code on the days of the month before that fall in its week (weeks starting
// on weekday `inizio`); the ordinary hours worked on day `data` and in its week.
core::Dec fnOreCodiceMesiPrecedenti(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                                    int codice);
core::Dec fnOreSettimanaMesePrecedente(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                                       const VoceStraordinario& v, int inizio);
core::Dec fnOreGiornoPresenze(CalcoloBustaContext* ctx, int32_t data);
core::Dec fnOreSettimanaDaPresenze(CalcoloBustaContext* ctx, int32_t data, int inizio);

// The limit of additional-hours band `fascia` (0-based) that the contract marks as a percentage:
// the employee's band percentage (supplementary master, by the code's kind and day class) of the
// base hours of period `modo`; zero when the employee has no percentage.
core::Dec fnSogliaSupplementarePercentuale(CalcoloBustaContext* ctx, const char* supplementari,
                                           int codice, int modo, int fascia);

// The overtime hours (kinds 1-2) of the result.
core::Dec fnOreStraordinarioRisultato(const TrasferimentoStraordinari& t);
// The contract's annual and weekly overtime limits against the month's overtime: a notice when
// passed; the hours stay as entered. 0.
int fnControllaLimitiStraordinario(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                                   const std::vector<VoceStraordinario>& voci,
                                   const char* supplementari, int codiceStraordinari);
// The stored additional-hours notices, the daily one first.
void fnMostraMessaggiSupplementari(const TrasferimentoStraordinari& t);

// True when the month has additional hours of yearly mode and none of another mode.
bool fnSupplementariAnnualiAggregati(const std::vector<VoceStraordinario>& voci);
// The yearly-mode additional hours split once per code on the month's total.
void sbFasceAnnualiAggregate(CalcoloBustaContext* ctx, TrasferimentoStraordinari& t,
                             const std::vector<VoceStraordinario>& voci);

// The hours as the notices print them: nine characters with three decimals.
std::string testoOreStraordinario(core::Dec ore);

}  // namespace kal::payslip
