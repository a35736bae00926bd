#pragma once
// The apprenticeship interval in force at a date. An apprentices' level of a collective agreement
// divides the apprenticeship into intervals that follow one another from its start ("tabcoint",
// beside the contract table), each lasting a number of months and paid at its own percentage of
// the qualified pay. The interval in force is the one whose months contain the months elapsed
// from the start of the apprenticeship to the reference date; past the last interval the
// apprenticeship is over.

#include <cstdint>
#include <functional>

#include "platform/labor/tabelle_contratto.hpp"

namespace kal::labor::accordi {

constexpr int LUNGHEZZA_INTERVALLO_APPRENDISTA = 256;

// The request: the contract key with kind of worker 'A' and the level's progressive (or the
// level text when the progressive is 0), the start of the apprenticeship and the reference date
// (day numbers), the kind of reference date and the company and payslip the date is taken for.
// The reader takes the reference date as given (the kind, company and payslip only say where it
// came from) and writes the last day of the interval found into `FineIntervallo`.
struct StrutturaIntervalloApprendista {
    StrutturaArchTabco Richiesta;
    int32_t InizioApprendistato;
    int32_t DataRiferimento;
    int32_t TipoRiferimento;
    int32_t Ditta;
    const char* Busta;
    int32_t FineIntervallo;
};

// Into `intervallo` (LUNGHEZZA_INTERVALLO_APPRENDISTA bytes) the interval in force, with its last
// day and the level's progressive; `trovato` 1 when there is one. Past the last interval the
// answer is an interval numbered TV_INT_CONCLUSO ending on the last day of the apprenticeship.
// No interval (`trovato` 0, buffer cleared): a reference date before the start, no start, or a
// level without intervals.
// Result: 1 when the tables were read (found or not), or a failure code of the agreement
// readers (TABCO_...), with `trovato` 0.
int sbLeggiIntervalloApprendistaW32(StrutturaIntervalloApprendista* struttura, char* intervallo,
                                    int32_t* trovato);

// The walk both interval readers share: the request's buffer and answer cleared, the level's
// progressive found when the request gives only the level, then every interval of the level that
// lasts some months handed in its order to `visita` with the months counted up to its end; a
// visitor answering true stops the walk. `pronta`, when given, is asked once the request is
// complete and before the table is opened: false ends the walk with 1 and nothing read. Result:
// 1 when the tables were read (or nothing was to be read), or a failure code of the readers
// (TABCO_...); `progressivo` receives the level's progressive.
int fnScorriIntervalliApprendista(
    StrutturaIntervalloApprendista* struttura, char* intervallo, int32_t* trovato,
    int32_t& progressivo, const std::function<bool()>& pronta,
    const std::function<bool(const char* record, int mesiFinoQui)>& visita);

}  // namespace kal::labor::accordi
