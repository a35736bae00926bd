#pragma once
// The days of a parental-leave item that carries no wage-supplement event, counted again from the
// month's attendance summary: the days of the periodic events that move the item, as calendar
// days for the staff the indemnity counts by the month and as working days of the calendar for
// those it counts by the day.

#include "payslip_engine/contesto/contesto_busta.hpp"

namespace kal::payslip {

// Counts the days of the periodic events of "ripres" whose event moves item `causale`, in the
// payslip's month (and in the month before when the company's month is split over two summaries,
// 'V'), within the payslip's period, and writes the count into `giorni` (7-byte decimal); without
// a summary of those months the days entered are kept. A
// context row of the same item exposed in days, other than the one `giorni` belongs to, has its
// quantity lowered to the count when larger. `personalizzazione` and `evento` (the four-character
// event code of the item's definition) name the leave. 0.
int fnRicalcolaGiorniConorDaPresenze(CalcoloBustaContext* ctx, char* giorni,
                                     const char* personalizzazione, const char* evento,
                                     int causale);

}  // namespace kal::payslip
