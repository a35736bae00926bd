/*
 * Registers the CNTSCA record under "UniArc01" with its layout number, through one constant.
 */
#include "platform/descriptors/uniarc01/scadenze.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01::scadenze {

const RegistrazioneLayout registrazione{"UniArc01", LAYOUT, tracciato};

}  // namespace kal::pds::uniarc01::scadenze
