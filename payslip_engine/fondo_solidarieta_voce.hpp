#pragma once
// Item 10452: the solidarity-fund contributions of a set of months settled on one payslip, for the
// funds whose item period is a month of its own (codes 10020, 10021, 10024 and those declared
// under "L029" or "L030"), in the pay-item computation of every payslip that is not the
// settlement payslip of codes 10018 and 10019.

namespace kal::payslip {

struct CalcoloBustaContext;

// Deletes the payslip's 'C' detail records of the work archive busconfs at `percorso`, or, when it
// is null, of the company's archive; nothing when that path cannot be formed.
void sbCancellaDettaglioCausale10452(int azienda, const char* percorso, const char* busta);

// The settlement item of the payslip: the settled totals of the new-adjustment data cleared and
// the 10452 rows removed; nothing more when the fund's item period is not the payslip's month.
// A payslip of that month stops the calculation with a message: the walk over the months'
// payslips is not part of this engine yet.
void sbCausaleFondoSolidarieta10452(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
