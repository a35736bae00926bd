#pragma once
// A sickness that goes on from one month into the next can move into another band of the
// contract's waiting-day scale: the amounts the month before paid for its waiting days are then
// carried into the payslip's STRCAR item.
//
// Routines of eventi/str_evento_continuato that apply the rules of the pay items, so they sit in
// its folder, above the rules they call.

#include <cstdint>
#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The waiting days the payslips of `anno`/`mese` paid (MCAREN items of exactly these dates) put
// into STRCAR when the event's continuation changes its band: 1 when STRCAR was set.
int fnCausaleStrcarDaCarenza(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine, int anno,
                             int mese, const char* riepilogo, int codice, const char* evento);

}  // namespace kal::payslip
