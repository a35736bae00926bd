#pragma once
// The municipal IRPEF surtax of an adjustment payslip for the municipality of the collaborator's
// fiscal domicile: the municipality's table of the year ("/usr/base/taddcom"), its base rate and
// exemption threshold, and the special rule the municipality gives (exemption by income, by age,
// subjective exemption, rates by income band).

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// 1 when the municipality's table was found and the surtax computed into `addizionale` (its
// exemption in `esente`), 0 when nothing was computed (a payslip that is not an adjustment, a
// blank municipality, no table). With `messaggi` the user is told of an earlier table used or of
// a missing one. A rule that needs the collaborator's family members, not read yet, stops the
// payslip.
int fnAddizionaleComunaleDelComuneSub(CalcoloBustaSubContext* ctx, char* altriDati,
                                      const char* codiceComune, int numeroRegola,
                                      core::Dec& addizionale, bool& esente, core::Dec reddito,
                                      bool messaggi);

}  // namespace kal::collab
