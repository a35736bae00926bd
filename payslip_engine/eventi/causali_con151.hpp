#pragma once
// The rows of the CON151 leave from the periodic events of an attendance summary: each leave
// gives its days from the sheet, with the rest days that lie between it and the next CON151
// leave when the employee did not work them, and the further item of a part-time employee of the
// month.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// Adds to `ore` and `giorni` (7-byte decimals, cleared first) the hours and days of event class
// `classe` (three letters) of employee `dipendente` from `primo` to `ultimo` (day numbers), each
// day taken as the sheet's day-by-day routine counts it with the four switches (holidays,
// Saturdays, Sundays, other rest days); a day the sheet lacks ends the count with both cleared.
// 0.
int fnGiorniEventoDaFoglio(const char* classe, int dipendente, int primo, int ultimo,
                           const char* oreGiorno, char* ore, char* giorni, int festivi, int sabati,
                           int domeniche, int altri);

// The rest days of employee `dipendente` from `primo` to `ultimo` that a leave takes in: 1 (and
// nothing added) when a day of the range was worked or a rest day carries an event other than a
// holiday; otherwise 0 and their hours and days added to `ore` and `giorni` by the four switches.
int fnGiorniRiposoTraEventi(int dipendente, int primo, int ultimo, const char* oreGiorno, char* ore,
                            char* giorni, int festivi, int sabati, int domeniche, int altri);

// The rest days between entry `indice` of the summary `riepilogo` (ending on `fine`) and the next
// CON151 leave, added to `ore` and `giorni` as fnGiorniRiposoTraEventi counts them with the four
// switches; an entry without a readable item moves the gap's start past its end. Nothing without
// a further CON151 leave.
void fnGiorniTraEventiCon151(const char* riepilogo, int indice, int dipendente, int32_t fine,
                             const char* oreGiorno, char* ore, char* giorni,
                             const int interruttori[4]);

// The CON151 rows of the context month's summary (`mesePrecedente` 0) or of the month before's
// (1) from row `*righe` on, advancing it; `massimo` (7-byte decimal) is the hours of the further
// item of a part-time employee. 0.
int sbCausaliCon151(CalcoloBustaContext* ctx, int evento, const char* massimo, int mesePrecedente,
                    int* righe);

}  // namespace kal::payslip
