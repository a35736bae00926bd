#pragma once
// The sports workers' yearly allowance free of income tax (from 1 July 2023): in a monthly
// payslip the part of the allowance still available leaves the payslip's taxable income and is
// shown by the "ESENSP" pay item.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The allowance already enjoyed in the year by the collaborator's earlier payslips (their
// "ESENSP" items less the "ECCRED" surplus paid back, each made positive; a payslip of the
// franchise days, up to 30 June 2023, its exempt part), into `goduta`: false when the items of
// one of them cannot be read.
bool sbEsenzioneFiscaleSportiviGodutaSub(const CalcoloBustaSubContext* ctx, core::Dec& goduta);
// The allowance still available: the table's allowance less the master's exempt amounts and
// what the year enjoyed, into `residuo`: 1 when positive, 0 when none is left, -1 when the
// earlier payslips cannot be read.
int fnResiduoEsenzioneFiscaleSportiviSub(const CalcoloBustaSubContext* ctx, core::Dec& residuo);
// The withholding on a surplus paid back (the master's own rate, when the collaborators' table
// asks for it), into `ritenuta`: 1 when there is one.
int fnRitenutaEccedenzaSportiviSub(const CalcoloBustaSubContext* ctx, core::Dec eccedenza,
                                   core::Dec& ritenuta);
// An adjustment payslip's figures of the allowance for the year-end step: the taxable and the
// tax of the payslips paid up to 30 June 2023, the net allowance left, and the surplus of the
// exempt amounts of 2023 over 10,000.00 paid back once ("ECCRED", at most 5,000.00, with its
// withholding "RITECC"). 0 done; 1 refused (earlier payslips that cannot be read).
int fnFranchigiaConguaglioSportiviSub(CalcoloBustaSubContext* ctx);
// The surplus of the old franchise an adjustment payslip pays back ("ECCRED", with its
// withholding "RITECC"): the part of the franchise the year's taxable left over.
void sbEccedenzaSportiviSub(CalcoloBustaSubContext* ctx);
// The income-tax step of a sports collaborator under the reform (on an adjustment payslip, the
// year's figures above). 0 done; 1 refused (earlier payslips that cannot be read, with the
// reason in the context).
int sbEsenzioneFiscaleSportiviSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
