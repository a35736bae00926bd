#pragma once
// Whether the building workers' fund table of a payslip is in force: a payslip under such a
// table takes its additional pays and holiday items from the fund, not from the engine.

namespace kal::payslip {

// 1 when the building workers' fund table `codice` is in force: a code, its record in
// "/usr/pag/base/tabcae", and no exclusion ('S' at 889); else 0 (a table that cannot be read is
// not in force).
int fnTabellaCassaEdileValida(int codice);

}  // namespace kal::payslip
