#pragma once
// The flat refunds of the 2007 decree in the collaborator's payslip: "RIMFOD" for himself,
// "RIMFOC" for the dependent spouse, "RIMFOA" for the children and other dependants of 2006,
// paid once, on the base payslip of December 2007 or of January 2008, after the operator agrees.

#include <string_view>

#include "collab_payslip/contesto/contesto_sub.hpp"

namespace kal::collab {

// 1 when the collaborator had a contract of 2006 in force: started in 2006 or before and ended
// after 2005 (both dates set), among his contracts of the year `anno`.
int fnContrattoAttivo2006Sub(int anno, int collaboratore);
// The refund of one item from the 2006 master and its family buffer: 150.00 for "RIMFOD"; for
// "RIMFOC" 150.00 when the spouse (or a child in his place) was dependent; for "RIMFOA" 150.00
// times each child's and other dependant's share of his last month. 0 for another item or when
// the family cannot be read.
Dec fnImportoRimborsoForfetarioSub(CalcoloBustaSubContext* ctx, char* anagrafica2006,
                                   std::string_view voce);
// The refund rows of the base payslip of December 2007, or of January 2008 when no base payslip
// of December 2007 holds one: for a collaborator with a 2006 contract, asking the refund for
// himself or his family, whose 2006 income is within 50,000.00 and whose 2006 net tax was zero.
// Nothing on any other payslip, when a record cannot be read, or when the operator declines.
void sbRimborsiForfetari2007Sub(CalcoloBustaSubContext* ctx, const char* busta);

}  // namespace kal::collab
