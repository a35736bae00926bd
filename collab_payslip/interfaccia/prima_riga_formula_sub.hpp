#pragma once
// The first formula row of a collaborator payslip valued once the payslip stands, so that a
// formula over the payslip's own figures sees them computed, and the payslip recomputed from it.

namespace kal::collab {

struct CalcoloBustaSubContext;

// Looks for the first row of calculation kind 'P' among the rows in use up to row `limite`
// (at most the 39th; one row less with `modo` 1): its unit amount from its formula, its amount
// from that, and the payslip recomputed (`sbRicalcoloCompletoBustaSub` with `conserva`).
// Without such a row nothing is done. 0.
int sbValorizzaPrimaRigaFormulaSub(CalcoloBustaSubContext* ctx, char* altriDati, int limite,
                                   int modo, int conserva);

}  // namespace kal::collab
