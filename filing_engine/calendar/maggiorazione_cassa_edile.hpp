#pragma once
// An amount raised by what the building workers' fund accrues on it: the fund percentage of the
// worker's fund table and, when the table makes the fund contributions count, 15 % of the fund
// contributions of the amount.

namespace kal::filing {

// For a payslip with a building workers' fund code (payslip 110) whose fund table has both its
// records ("/usr/pag/base/tabcae", kinds '2' and '3'): the contributions C of `importo`
// (fnContributiCassaEdileImporto with `ore`, `divisore`, `parte` and `modoSelettore`) when the
// main record has 'S' at 54, else none; the percentage = the main record's 33 plus the second
// record's 705 when set, else plus the main record's 1989; `importo` (7-byte decimal, in place)
// grows by itself times the percentage and by C x 15 %. Results: 0 raised; 1 not raised (no fund
// code, or a table record missing); 2 raised, but without the contributions of the items of the
// old calculation that take their base from the payslip's selected amounts.
int fnMaggiorazioneCassaEdile(const char* ditta, const char* busta, const char* dipendente,
                              char* importo, const char* ore, const char* divisore, char parte,
                              int modoSelettore);

}  // namespace kal::filing
