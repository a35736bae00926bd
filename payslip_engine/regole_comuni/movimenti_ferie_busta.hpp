#pragma once
// The movements a base payslip leaves in the holiday and leave ledger "feper": the month's
// accrual and reduction of each kind with the opening residue of a new ledger year, the
// quantities taken (charged to the current year or to the earlier residue), the link of the
// payslip that paid contributions on untaken quantities, and the accrued residue of the month.
//
// Routines of ferie/movimenti_ferie_busta that stages below the holidays and the holiday ledger
// apply too, so they sit here, in the folder of the rules the stages share, where every stage that
// uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// Rewrites the taken movements of the kind of row `riga` from all the payslip's rows of that kind,
// each charged to the current year's accrual or to the residue of earlier years by its absence
// class. 0.
int fnScaricaAssenzeGoduteFeper(CalcoloBustaContext* ctx, char* busta, char* ditta,
                                char* dipendente, int riga);

}  // namespace kal::payslip
