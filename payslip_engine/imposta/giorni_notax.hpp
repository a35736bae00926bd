#pragma once
// The days of the year for which the worker is entitled to the No Tax Area deduction and the
// employee deductions, when the numeric sheet holds none: a proposal worked out from the
// employment dates (and, for the workers treated apart, from the fixed-term contracts), which the
// host confirms or changes.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The host action that confirms the proposed days: the proposal goes in the first word, the
// answer is the days the host keeps.
inline constexpr int32_t AZIONE_GIORNI_DEDUZIONE = 24;

// The periods of the fixed-term contracts as the proposal walks them.
struct ElencoPeriodi {
    struct Periodo {
        int32_t inizio;
        int32_t fine;
    };
    Periodo* periodi = nullptr;
    int capienza = 0;
    int numero = 0;
};
// Visitor of `fnScorriDiptpdet`: appends the contract's dates to the list (while it has room);
// always 1.
int fnAccodaPeriodoDiptpdet(const char* record, void* elenco);

// The proposed days, 1 to 365: from the hiring date (1 January when hired in an earlier year) to
// 31 December, or, for a worker treated apart (`fnIsDipendenteQualificaEsclusa`), to the end of
// the fixed-term contract that covers the payslip's month (never before the payslip's period
// end); a start in January or February of a leap year counts one day less.
int fnGiorniDeduzioneDaDate(CalcoloBustaContext* ctx, const char* busta);

// Has the host confirm the days of the 2-byte field `campoGiorni` (action 24): the host's answer
// goes into the field. 0.
int sbConfermaGiorniDeduzioneHost(CalcoloBustaContext* ctx, char* campoGiorni);

// The confirmed days: the proposal, put to the host until it answers 1 to 365. -1 when the call
// has no host, or the host's call fails.
int fnGiorniDeduzioneConfermati(CalcoloBustaContext* ctx, const char* busta);

}  // namespace kal::payslip
