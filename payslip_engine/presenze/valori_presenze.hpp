#pragma once
// The day tables on which the attendance-derived quantities of a payslip are counted: one entry
// per day of a month with the hours of the attendance sheet split by how they are paid and the
// marks that statements, waiting periods and the sheet put on the day. Two tables are kept while
// a payslip is valued: the month being paid and the month before it.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

struct GiornoPresenze {
    char nomeGiorno[3];         // weekday name as the sheet stores it; blanks = no sheet record
    core::Dec oreLavorate;      // ordinary hours worked
    core::Dec oreEventiPagati;  // hours of events paid like work
    core::Dec oreEventiP;       // hours of events of kind "P", holiday hours on a holiday day
    core::Dec oreFestive;       // holiday hours on a day not marked as a holiday day
    core::Dec oreAssenza;       // hours of unpaid absence events
    core::Dec oreNonPagate;     // unpaid hours of the month before
    char segno1;                // 'S' paid waiting/statement day, 'C' item waiting day, 'N' covered
    char segno2;                // 'S' Sunday/holiday item/100 % statement, 'N' covered, 'F' holiday
    char segno3;                // 'S' working day, 'N' Sunday or cycle day without hours
    char segno4;                // 'S' holiday day
    char segno5;                // 'S' contribution day, 'N' kept apart from the contribution days
};

inline constexpr int GIORNI_TABELLA_MESE = 31;
using TabellaGiorniMese = std::array<GiornoPresenze, GIORNI_TABELLA_MESE>;

// Sets the first `quanti` entries to their initial values (marks 3 "S" and 4 "N", the rest blank
// or zero).
void sbInizializzaGiorniMese(GiornoPresenze* tabella, int quanti);

// How a date range marks its days.
enum class MarcaturaPeriodo {
    Coperto = 0,        // covered by a statement: mark 1 "N" unless "S", marks 5 and 2 "N"
    AttesaPagata = 1,   // mark 1 "S"
    AttesaCausale = 2,  // mark 1 "C"
    Contributivo = 3,   // mark 5 "S"
    PagatoIntero = 4,   // mark 2 "S"
};

// Marks the days from `dal` to `al` (day numbers), never beyond the payslip period end: a day of
// the context month is marked in `corrente` only from the payslip period start on, a day of any
// other month in `precedente`.
void sbMarcaGiorniPeriodo(CalcoloBustaContext* ctx, GiornoPresenze* corrente,
                          GiornoPresenze* precedente, const char* busta, int32_t dal, int32_t al,
                          MarcaturaPeriodo modo);

// The waiting periods of the sickness items on the payslip (MCAREN, CARRIM rows with both dates):
// item waiting days that count as contribution days, paid whole when the row's percentage is 100.
void sbMarcaAttesaCausali(CalcoloBustaContext* ctx, GiornoPresenze* corrente,
                          GiornoPresenze* precedente, const char* busta);

// 1 when `giorno` (day of the payslip month) lies outside the employee's supplementary period
// `inizio`..`fine`: before a start that falls in the payslip's month, or after an end that falls
// in it; 0 unless both dates are set.
int fnGiornoFuoriPeriodoSupplementare(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine,
                                      int giorno);

// 1 for the sickness and injury event classes (MAL, MAS, RIC, RIS, EMO, RIE, MAO, MAF, INF, MAP,
// RIN).
int fnIsClasseEventoMalattia(std::string_view classe);

// 1 when the personalisation of an event's pay item keeps its days out of the contribution days
// (family leave, disability leave, wage supplement and solidarity items and the like); a
// five-letter code matches every personalisation that begins with it.
int fnIsPersonalizzazioneNonContributiva(std::string_view personalizzazione);
// The same test on the pay item of an event record (events layout): 0 when the item cannot be
// read.
int fnIsCausaleNonContributiva(const char* evento);

}  // namespace kal::payslip
