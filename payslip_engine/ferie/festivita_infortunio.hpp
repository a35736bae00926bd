#pragma once
// The public holidays that fall within an injury absence: the month's holiday items give those
// days up to the injury's holiday items, valued from the statement.

namespace kal::payslip {

struct CalcoloBustaContext;

// The holiday rows of one injury statement. As a rule the holidays within the injury
// (FEINFH/FEINFG) go at the statement's amount, those the insurer pays (FEINTH/FEINTG) at theirs,
// and the days come off the month's holiday items (FEFIG, FERETG/FERETH) and the waiting days. A
// building worker whose three INFED values are all below 1 has them at the pay less the waiting
// day's rate, the waiting days untouched, and the holidays of each of the statement's periods
// (FEINH1-5/FEING1-5) at the part of the pay the insurer leaves to the employer. `trovato` is the
// caller's flag (read only), `lavoro` a work amount (cleared). 1 when it stops early (no INAIL
// table, the definitions cannot be read, or such a building worker paid by the month's hours),
// 0 otherwise.
int fnFestivitaDuranteInfortunio(CalcoloBustaContext* ctx, const char* prospetto, int* trovato,
                                 char* lavoro);

// 1 when a day of the month of reference from the day of `primo` to the day of `ultimo` has an
// attendance event whose item's personalisation begins with the text; 0 otherwise.
int fnPersonalizzazioneInEventi(CalcoloBustaContext* ctx, const char* testo, int primo, int ultimo);

}  // namespace kal::payslip
