#pragma once
// The total of a family of pay items of a payslip: the rows of the payslip in work, or the stored
// items of another payslip of the company. The family is a test on the item's definition.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the definition (2,048-byte record of "/usr/pag/base/causa") belongs to the family.
using FiltroCausale = int (*)(const char* definizione);

// Clears both totals (either may be null), then adds, for every item whose definition passes the
// filter, its amount as an absolute value and its quantity. With a context the items are its rows
// up to the first free one (the other arguments are not read); without, the stored items of
// `busta` in the archives of company `ditta`, whose quantities are brought into the payslip's
// 13th-month unit (the 'D' record's, else the employee master's). 7-byte decimals.
void fnTotaleCausaliAltraBusta(const CalcoloBustaContext* ctx, int ditta, const char* anagrafica,
                               const char* busta, char* importo, char* quantita,
                               FiltroCausale filtro);

}  // namespace kal::payslip
