#pragma once
// Whether a payslip that reworks other periods (kind 'M') refers to the declaration period: its
// own period of reference (year 1119, month 1121) or one of its further periods (31-byte entries
// from 1148: code, then year at +3 and month at +5).

namespace kal::filing {

// 1 when the payslip's period of reference is the run's year and month, or one of its further
// periods is; the further periods are read while their code is set and both year and month are
// non-zero, at most five. Else 0.
int fnBustaRiferitaAlPeriodo(const char* busta, const char* parametri);

}  // namespace kal::filing
