#pragma once
// The CMCDT item: the pay of its days or hours less what the payslip's CMCIN item already pays,
// removed from the grid when nothing is left of it.

namespace kal::payslip {

struct CalcoloBustaContext;

// Values row n (a CMCDT row) from its own pay base: the first CMCIN row above it is taken off
// its pay; a row left at zero is removed (without compacting the grid).
void sbValorizzaCausaleCMCDT(CalcoloBustaContext* ctx, int n);

}  // namespace kal::payslip
