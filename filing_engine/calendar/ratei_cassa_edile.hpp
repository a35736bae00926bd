#pragma once
// What a worker accrues on the amounts of an absence day (its lost pay and its theoretical pay):
// for a building worker, the fund percentage and contributions of the building workers' fund; for
// everybody else, the twelfths of the thirteenth and fourteenth month pays on the events that
// accrue them.

#include <cstdint>

namespace kal::filing {

// Adds the accruals to `primo` and `secondo` (7-byte decimals, in place), for the employee master
// `dipendente`, the payslip `busta` and the company record `ditta`:
//   - building worker (payslip fund code at 110): each amount raised by fnMaggiorazioneCassaEdile,
//     the first with part 'P' and the second with part 'R', without hours (the fund's items per
//     hour or per day add nothing to an event's amounts); a missing fund table changes nothing;
//   - any other worker, for an event in state '1' whose kinds are exactly one of the low kinds
//     0x20000, 0x40000, 0x800000, 0x1000000, 0x2000000, 0x4000000 or one of the high kinds 1, 2:
//     one twelfth of each amount when the company (455) and the employee (1877) accrue the
//     thirteenth month, another when both (338, 1879) accrue the fourteenth; both twelfths are
//     taken from the amounts as given.
void sbRateiEventoCassaEdile(const char* dipendente, const char* busta, const char* ditta,
                             uint32_t tipiBassi, uint32_t tipiAlti, char stato, char* primo,
                             char* secondo);

}  // namespace kal::filing
