#include "platform/descriptors/uniarc01/pagamenti.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01::pagamenti {

const RegistrazioneLayout registrazione{"UniArc01", LAYOUT, tracciato};

}  // namespace kal::pds::uniarc01::pagamenti
