#pragma once
// A sickness that goes on from one month into the next can move into another band of the
// contract's waiting-day scale: the amounts the month before paid for its waiting days are then
// carried into the payslip's STRCAR item.
//
// Routines of eventi/str_evento_continuato that apply the rules of the funds, so they sit in its
// folder, above the rules they call.

#include <cstdint>
#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The waiting days, INPS indemnity and employer top-up that the payslips of `anno`/`mese` paid for
// a sickness that goes on into the payslip month and so changes band: STRCAR, STRIND and STRINT
// get those amounts and the new-adjustment data the day totals; a statement of integration only,
// with no paid day, takes its waiting days from the working days of the calendar. 1 when items
// were given amounts; -1 (told) when the calendar cannot be read or the hours of the waiting days
// cannot be counted from the attendance sheet: nothing set.
int fnCausaliStrDaEventoContinuato(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine,
                                   int32_t fineVecchia, int anno, int mese,
                                   const char* riepilogoPrima, int indice, int codice,
                                   const char* evento);

}  // namespace kal::payslip
