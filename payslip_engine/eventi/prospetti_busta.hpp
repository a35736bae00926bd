#pragma once
// The days of the month on which the payslip's sickness, maternity and injury statements cover the
// employee: the periods of the statements that belong to the payslip under calculation.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int MASSIMO_PERIODI_PROSPETTI = 9;

// A period of a statement: first and last day (day numbers).
struct PeriodoProspetto {
    int32_t inizio = 0;
    int32_t fine = 0;
};

// The periods of the payslip's sickness and maternity statements (when the payslip has them) and
// then of its injury statements, at most nine, in the order of the statements and their periods.
// The number of statements that gave at least one period; an archive that cannot be opened gives
// none.
int fnPeriodiProspettiBusta(CalcoloBustaContext* ctx, const char* busta,
                            PeriodoProspetto periodi[MASSIMO_PERIODI_PROSPETTI]);

}  // namespace kal::payslip
