#include "platform/descriptors/uniarc01/banche.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::tabella_banche {

const RegistrazioneLayout registrazione{"UniArc01", LAYOUT, tracciato};

}  // namespace kal::pds::tabella_banche
