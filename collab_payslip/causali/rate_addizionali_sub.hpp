#pragma once
// The surtaxes withheld in monthly instalments: the previous year's municipal and regional
// balances and the municipal advance. The instalment of the payslip's month, the question on
// unpaid instalments, the surtax pay items inserted by the preparation and their valuing.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// Kind 0 municipal balance, 1 regional balance, 2 municipal advance: 1 with the amount due in
// the payslip's month, else 0.
int fnImportoRataAddizionaleSub(CalcoloBustaSubContext* ctx, core::Dec& importo, int tipo);
// The question whether the instalments not withheld are withheld together: its answer (0 yes),
// 0 when nothing was asked.
int fnDomandaRateAddizionaliSub(CalcoloBustaSubContext* ctx);
// Inserts the surtax item of the personalisation ("COMUN ", "REGION", "COMACC", kinds 0 to 2) or
// the 730 item (its kind of the 730) at the row counter when an amount is due, of the sign given
// (blank any), and advances the counter.
void fnInserisciCausaleAddizionaleSub(CalcoloBustaSubContext* ctx, const char* personalizzazione,
                                      int tipo, char segno, int& riga);
// The surtax rows take the month's instalment as their amount.
int sbValorizzaCausaliAddizionaliSub(CalcoloBustaSubContext* ctx);
// The municipal advance's row ("COMACC") inserted after the rows in use when none stands and an
// instalment is due in the month (the definitions that cannot be opened are told).
void sbAssicuraRigaComaccSub(CalcoloBustaSubContext* ctx);
// The surtax rows set afresh after the end of the collaboration changed: on a further payslip of
// the month the surtax rows and the suspended ones added to them go; the amounts of the rows that
// stay are cleared, the municipal advance's row is put back when none stands, and every surtax row
// takes the month's instalment again. 0.
int sbRipristinaCausaliAddizionaliSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
