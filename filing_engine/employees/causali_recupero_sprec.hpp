#pragma once
// The sports and entertainment workers' contribution recoveries of a payslip: the pay items whose
// definition in "/usr/pag/base/causa" carries one of the classes "SPREC1" to "SPREC5".

namespace kal::filing {

// Totals the amounts (970 + 7i) of the items of the pay-item record `vociBusta` (up to 40, ending
// at the first code 0) whose class (133) is "SPREC1" ... "SPREC5": `importo1` (7-byte decimal)
// receives the total as the items carry it, `importo2` the same total with its sign inverted, the
// recovery as it lowers the worker's contributions. Either output may be null. An item whose
// definition cannot be read is left out and the others are still totalled; the result is then 0,
// else 1. `busta` is the payslip the items belong to.
int fnCausaliRecuperoSprec(const char* busta, const char* vociBusta, char* importo1,
                           char* importo2);

}  // namespace kal::filing
