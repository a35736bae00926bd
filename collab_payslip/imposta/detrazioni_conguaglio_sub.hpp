#pragma once
// The steps of the collaborator's year-end adjustment between its taxable income and its tax:
// the deductible charges (which reduce the taxable income) and the charges that give a credit,
// the three credit figures of the deduction table, the No Tax Area and No Tax Family deductions
// of the years that had them, and the deductions of the year.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The deductible-charge items (CONOBL, ASSCON, ONEDED) of the collaborator's earlier payslips of
// the year not yet carried to the numeric sheet; `illeggibili` when a payslip's stored items or
// one of their definitions could not be read (the total would then be short).
struct OneriBustePrecedenti {
    core::Dec totale;
    bool illeggibili = false;
};
// The walk's visitor over one payslip record: adds its items; always 1 (go on).
int fnSommaOneriDeducibiliBustaSub(char* busta, void* dati);
// Walks the year's base and additional payslips before the one in work.
OneriBustePrecedenti fnOneriDeducibiliBustePrecedenti(const CalcoloBustaSubContext* ctx);

// Kind 5 only totals the deductible charges into the target (768); kind 0 (and 4) also takes
// them off its taxable income (1097). 0 done, 1 when the charges table or the collaborator's
// other data of the year cannot be read. The earlier payslips' items not yet on the numeric
// sheet join the total; when they cannot be read the payslip is refused. The charges that give
// a credit are not computed yet: a payslip or other data that carry one refuse the payslip.
int sbOneriDeducibiliSub(CalcoloBustaSubContext* ctx, int tipo, char* destinazione, int modo);
// The three credit figures (the second and third from 2018) of the target, each a base of the
// collaborator's other data times a percentage of the charges table.
void sbCreditiTabellaConguaglioSub(CalcoloBustaSubContext* ctx, int tipo, char* destinazione);
// The deductions of the year-end adjustment into the target record: the answer of the
// deduction driver.
int sbDetrazioniConguaglioSub(CalcoloBustaSubContext* ctx, int riservato, int tipo,
                              char* destinazione, char* altriDati, int modo);

}  // namespace kal::collab
