#pragma once
// The surtaxes of the collaborator's year-end adjustment: the municipal and regional IRPEF
// surtaxes of the year on the income subject to them, what remains to withhold after what was
// withheld, and the month's municipal advance.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The surtax fields of the adjustment payslip (209, 398, their balances 1798 and 412). 0.
int sbCalcolaAddizionaliSub(CalcoloBustaSubContext* ctx, char* datiConguaglio, char* altriDati);

// The advance of next year's municipal surtax withheld when the collaboration ends before
// December, in its "COMACC" row (and the '+' "ACCSOS" rows); with `dovute` false (no surtaxes
// due) or nothing to withhold, those rows go.
void sbAccontoComunaleCessazioneSub(CalcoloBustaSubContext* ctx, bool dovute);

}  // namespace kal::collab
