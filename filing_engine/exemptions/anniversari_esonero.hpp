#pragma once
// The anniversaries that restart the cycle of a yearly hiring exemption: the exemptions of kinds
// 29, 30, 38 and 39 run for a year from the hiring date (supplementary data 485), those of kinds
// 31, 32, 40 and 41 for three or four years; an anniversary that closes the previous month or
// falls in the run's month (parameters: year 19, month 21) starts a new cycle of totals, and so
// does the first claim of the arrears of 2021 of kinds 29-32 that no declaration holds yet.

namespace kal::filing {

// 1 when the hiring date plus one year less one day is the last day of the month before the run's
// month, or lies in the run's month before its last day; else 0 (also without a hiring date).
int fnFineAnnoEsoneroNelMese(const char* parametri, const char* datiSupplementari, int tipo);

// Kinds 31 and 40 (three anniversaries) and 32 and 41 (four): 1 when one of the anniversaries of
// the hiring date (the first one less one day) is the last day of the month before the run's
// month or falls in the run's month before its last day; else 0, also for any other kind.
int fnFineEsoneroNelMese(const char* parametri, const char* datiSupplementari, int tipo);

// Kinds 29 and 30, whose arrears of 2021 are claimed from November 2021 to January 2022: 0
// outside that window; 0 when the worker (16-character code) already has a "KC" item of tele_rv
// with the exemption code (1370) for a month of 2021 declared in November 2021 (reference months
// 1 to 11) or, from 2022, in a month of the run's year up to the run's month; else 1 (the cycle
// starts now). A tele_rv that cannot be opened (shown) gives 0.
int fnArretratiTipo38_39NonDichiarati(const char* parametri, const char* lavoratore,
                                      const char* datiSupplementari, int tipo);

// Kinds 31 and 32, whose arrears of 2021 are claimed in October and November 2021: 0 outside
// that window; 1 in October; in November 1 unless one of the declaration months from October to
// the month before already holds a "KC" item of the worker (16-character code) with the
// exemption code (1370) for a reference month of the year earlier than that declaration month.
// A tele_rv that cannot be opened (shown) gives 0.
int fnArretratiTipo40_41NonDichiarati(const char* parametri, const char* lavoratore,
                                      const char* datiSupplementari, int tipo);

}  // namespace kal::filing
