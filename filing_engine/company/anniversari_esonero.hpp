#pragma once
// The anniversaries that restart the cycle of a yearly hiring exemption: the exemptions of kinds
// 29, 30, 38 and 39 run for a year from the hiring date (supplementary data 485), those of kinds
// 31, 32, 40 and 41 for three or four years; an anniversary that closes the previous month or
// falls in the run's month (parameters: year 19, month 21) starts a new cycle of totals.

namespace kal::filing {

// 1 when the hiring date plus one year less one day is the last day of the month before the run's
// month, or lies in the run's month before its last day; else 0 (also without a hiring date).
int fnAnniversarioEsoneroNelMese(const char* parametri, const char* datiSupplementari, int tipo);

// Kinds 31 and 40 (three anniversaries) and 32 and 41 (four): 1 when one of the anniversaries of
// the hiring date (the first one less one day) is the last day of the month before the run's
// month or falls in the run's month before its last day; else 0, also for any other kind.
int fnRicorrenzaEsoneroNelMese(const char* parametri, const char* datiSupplementari, int tipo);

// Kinds 29, 30, 38 and 39: 1 when the worker (16-character code) has no "KC" item of tele_rv with
// the exemption code (1370) in any month from November 2021 up to the run's month; else 0, also
// for any other kind and when tele_rv cannot be opened (shown).
int fnCodiceEsoneroAssenteDa2021(const char* parametri, const char* lavoratore,
                                 const char* datiSupplementari, int tipo);

}  // namespace kal::filing
