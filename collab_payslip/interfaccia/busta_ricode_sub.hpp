#pragma once
// The calculation of a ceased collaborator's main payslip: no fee and no contributions, only the
// surtax instalments, the tax items and the withholdings, the adjustment's result being carried
// in its "RICODE" row.

namespace kal::collab {

struct CalcoloBustaSubContext;

// Removes the "RICODE" rows, values the surtax rows, clears the fee and computes the tax, (with
// `conCausali`, the tax-dependent items again), the withholdings and the totals.
void sbCalcoloBustaRICODESub(CalcoloBustaSubContext* ctx, char* altriDati, bool conCausali);

}  // namespace kal::collab
