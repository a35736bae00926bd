#pragma once
// The items of the withholdings suspended for the collaborator ('+' rows that give back to the
// net what the month withheld): the IRPEF and surtax items "IRPSOS", "REGSOS", "COMSOS" and
// "ACCSOS", the contribution items "INPSOS" and "ALTSOS". They are set only while the suspension
// of the master lasts (up to the month of its end date).

#include <string_view>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::collab {

// Sets the suspended item `voce` to the amount (rounded) while the suspension lasts: a zero
// amount removes the item's '+' rows, a negative one changes nothing (but for "ACCSOS"). The
// definition is the item's '+' one, its alternative (category '3') when the master's byte
// `scelta` is 'X'. A row of that item already in the table takes the amount unless its amount
// was fixed by hand; otherwise the row at `riga` is filled and the counter advanced (nothing when
// the table is full).
void fnInserisciCausaleSospesaSub(CalcoloBustaSubContext* ctx, std::string_view voce, Dec importo,
                                  int& riga, const pds::Campo& scelta);
// The suspended twin of a surtax item of the preparation ("COMUN " "COMSOS", "REGION" "REGSOS",
// "COMACC" "ACCSOS") set to the instalment `importo`, for a collaborator whose IRPEF and surtaxes
// are suspended.
void sbInserisciSospesaAddizionaleSub(CalcoloBustaSubContext* ctx,
                                      std::string_view personalizzazione, Dec importo, int& riga);

}  // namespace kal::collab
