#pragma once
// The date pairs of the payslip's injury statements (with the holidays within their absence) and
// of its sickness and maternity statements, at most five of each, for the counts that leave the
// days of a statement out.

#include "payslip_engine/eventi/prospetti_busta.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int MASSIMO_PERIODI_CINQUE = 5;

// The injury statements of the context's payslip (when it has them): for each, while fewer than
// five pairs are stored and its event has a first day in the period, the pair from the day after
// that day (the day of the event is worked) to its last day; `festivi` totals the holidays within
// the absence of every statement. Pairs not filled stay as they are.
void sbPeriodiProspettiInfortunio(CalcoloBustaContext* ctx,
                                  PeriodoProspetto periodi[MASSIMO_PERIODI_CINQUE], int* festivi);

// The sickness and maternity statements of the context's payslip (when it has them): the first
// and last day of each, at most five.
void sbPeriodiProspettiMalattia(CalcoloBustaContext* ctx,
                                PeriodoProspetto periodi[MASSIMO_PERIODI_CINQUE]);

}  // namespace kal::payslip
