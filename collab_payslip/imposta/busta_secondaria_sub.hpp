#pragma once
// A second payslip of the same month: the tax is worked out on the month's whole taxable, the
// earlier payslip's own taxable added to this one's and the tax it bore taken off again.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The taxable of an earlier payslip of the month and the gross tax it bore.
struct BustaPrecedenteMeseSub {
    core::Dec imponibile;
    core::Dec imposta;
};

// The first earlier base payslip of the month not yet on the numeric sheet that counts one of
// this payslip's deduction months: it is marked as taken into a later payslip and closed by it
// (+108 'S'), and written back;
// its taxable and its gross tax are returned (no tax when it is an adjustment payslip; both 0
// when none is found).
BustaPrecedenteMeseSub fnBustaPrecedenteMeseSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
