#pragma once
// A pay item the user entered into row n of the open payslip's grid, stored and the payslip
// computed again; a row removed with what it carried, and the payslip computed again.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The row built from the entry exchange record (`recordScambio`: code, row type, quantity,
// percentage, unit amount, fixed mark) and the item's definition, which is left in
// `recordScambio`; `operazione` is the host's: 0 a row entered afresh. 1; a step that is not built
// stops the payslip with its reason (`motivoRifiuto`).
int fnGestioneCausaleSub(CalcoloBustaSubContext* ctx, int n, int operazione, char* altriDati);
// Row n removed (the rows after it move up), the marks of the deduction items it carried set to
// 'C'.
void sbEliminaCausaleSub(CalcoloBustaSubContext* ctx, int n, char* altriDati);

}  // namespace kal::collab
