#pragma once
// The contributions of a payslip that a Covid suspension of the worker relieves: the suspension
// pay items, the payslip's own contribution when no item carries it, the R data's item 2 and, for
// the second suspension flag, the contributions of the sector's bodies. Their total is declared
// under the code of the payslip's INPS position, so that the position's balance shows it relieved.

namespace kal::filing {

// Kinds 'A' and 'B'. `mtele` gets 'X' at 505 when a suspension item of kind '3' is found.
// `numeroPosizione` is the payslip's INPS position number (162). `qualifica` is the payslip's
// qualification work record.
void sbPostaSospensioneCovid(const char* parametri, char* mtele, const char* busta,
                             const char* qualifica, int numeroPosizione);

}  // namespace kal::filing
