#pragma once
// The quantity of a sickness item worked out from the dates of its period, for the host's entry
// of the item.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// With `conDate` the days of the entry's period (`lavoro`, the pay-item record of the entry: its
// first dates and its first quantity) that fall to the payslip: the whole period when it ends in
// the month it starts, else from its first day to the end of that month when it starts in the
// payslip's month, else from the 1st to its last day; without `conDate`, none. The days go into
// the entry's quantity. For an item in hours (`definizione`, its pay-item definition) the answer
// is the days times the hours of a day (of a waiting day for "MCAREN"), else the days. A period
// without its dates or ending before it starts has no days.
core::Dec fnElaboraDateMalattiaBusta(CalcoloBustaContext* ctx, int conDate, char* lavoro,
                                     const char* definizione);

}  // namespace kal::payslip
