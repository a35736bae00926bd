#pragma once
// The municipal IRPEF surtax of an adjustment payslip for the municipality of the collaborator's
// fiscal domicile: the municipality's table of the year ("/usr/base/taddcom"), its base rate and
// exemption threshold, and the special rule the municipality gives (exemption by income, by age,
// subjective exemption, rates by income band).

#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The company's record of the companies' register ("/usr/base/unica") into `unica`: 0 read, 1
// not (told).
int fnLeggiSedeAziendaSub(CalcoloBustaSubContext* ctx, std::vector<char>& unica);
// The town of the company's seat (named by the field `nome` of the register record `unica`) as
// the collaborator's municipality of domicile, code and name in the master: 1 found; 0 when the
// name is blank or no town has it, both fields then left blank.
int fnComuneDaSedeSub(CalcoloBustaSubContext* ctx, const char* unica, const pds::Campo& nome);
// 1 when the municipality's table was found and the surtax computed into `addizionale` (its
// exemption in `esente`), 0 when nothing was computed (a payslip that is not an adjustment, a
// blank municipality, no table). With `messaggi` the user is told of an earlier table used or of
// a missing one. A collaborator taxed at a fixed rate (with the fixed rate on his numeric sheet)
// takes the town of the company's seat in place of his domicile's.
int fnAddizionaleComunaleDelComuneSub(CalcoloBustaSubContext* ctx, char* altriDati,
                                      const char* codiceComune, int numeroRegola,
                                      core::Dec& addizionale, bool& esente, core::Dec reddito,
                                      bool messaggi);

}  // namespace kal::collab
