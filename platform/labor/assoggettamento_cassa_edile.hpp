#pragma once
// Payroll services of the building workers' fund: the subjection number of a payment item's
// subjection code, which chooses the taxable base the item is charged on (1 the GNF and
// contributions base, 2 the contributions base, 3 the TFR base, 4 the national health fund base,
// 5 the GNF base without the canteen).

namespace kal::labor::svc5 {

// The subjection number (1 to 5) of the code '1' to '5'; 0 for any other code (a blank item).
int fnAssegnaNumeroAssoggettamentoCassaEdile_W32(int codice);

}  // namespace kal::labor::svc5
