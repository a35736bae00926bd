#pragma once
// The public holidays that fall within an injury absence: the month's holiday items give those
// days up to the injury's holiday items, valued from the statement.

namespace kal::payslip {

struct CalcoloBustaContext;

// The holiday rows of one injury statement: the holidays within the injury (FEINFH/FEINFG) at the
// statement's amount, those the insurer pays (FEINTH/FEINTG), and the days taken off the month's
// holiday items (FEFIG, FERETG/FERETH) and off the waiting days. `trovato` is the caller's flag
// (read only), `lavoro` a work amount (cleared). 1 when it stops early (no INAIL table, the
// definitions cannot be read, or a building worker's banded holidays, which need the Cassa
// Edile's injury values), 0 otherwise.
int fnFestivitaDuranteInfortunio(CalcoloBustaContext* ctx, const char* prospetto, int* trovato,
                                 char* lavoro);

// 1 when a day of the month of reference from the day of `primo` to the day of `ultimo` has an
// attendance event whose item's personalisation begins with the text; 0 otherwise.
int fnPersonalizzazioneInEventi(CalcoloBustaContext* ctx, const char* testo, int primo, int ultimo);

}  // namespace kal::payslip
