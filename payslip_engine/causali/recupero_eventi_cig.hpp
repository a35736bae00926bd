#pragma once
// The reclaim items of the wage-supplement events whose reclaim month has come: rows whose
// personalisation is the event's five-character CIG code followed by a counter character ("1" to
// "9", then "A" to "F"), at most 15 per code.
//
// Routines of cig/recupero_eventi_cig that apply the rules of the pay items, so they sit in its
// folder, above the rules they call.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// One reclaim row for the event (an "evcig" record): the next free name of the event's type, the
// definition of that personalisation, the amount (7-byte decimal) in the amount column, the
// wage-supplement rate of the general table in the percentage column and, when the definition
// carries the event's dates, the period from `inizio` to `fine`. 0 done; 1 when no row was made
// (the fifteenth reclaim of the type already stands, told; no free row; no definition, or one the
// payslip kind may not carry).
int fnInserisciCausaleRecuperoCig(CalcoloBustaContext* ctx, const char* evento, char* altriDati,
                                  const char* importo, int32_t inizio, int32_t fine);
// The reclaim rows of the month on the main base payslip (or on the additional payslip number 0
// of an employee whose employment an earlier payslip closed): for each fund event settled in the
// payslip's month, the allowance ("ASSCI") that each payslip of the event's month and unit paid
// the worker, under any of his employee codes, capped by his ceiling in the event.
void sbCausaliRecuperoEventiCig(CalcoloBustaContext* ctx, const char* anagrafica, const char* busta,
                                char* altriDati);

}  // namespace kal::payslip
