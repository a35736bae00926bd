/*
 * Registers the "UniTCC" tracciato as layout 33 of "UniArc01" through one constant.
 */
#include "platform/descriptors/uniarc01/unitcc.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01::unitcc {

const RegistrazioneLayout registrazione{"UniArc01", LAYOUT, tracciato};

}  // namespace kal::pds::uniarc01::unitcc
