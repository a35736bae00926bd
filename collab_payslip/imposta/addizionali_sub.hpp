#pragma once
// The surtaxes of the collaborator's year-end adjustment: the municipal and regional IRPEF
// surtaxes of the year on the income subject to them, what remains to withhold after what was
// withheld, and the month's municipal advance.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The surtax fields of the adjustment payslip (209, 398, their balances 1798 and 412). 0.
int sbCalcolaAddizionaliSub(CalcoloBustaSubContext* ctx, char* datiConguaglio, char* altriDati);

}  // namespace kal::collab
