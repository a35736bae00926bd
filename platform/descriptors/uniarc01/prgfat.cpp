#include "platform/descriptors/uniarc01/prgfat.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::prgfat {

const RegistrazioneLayout registrazione{"UniArc01", LAYOUT, tracciato};

}  // namespace kal::pds::prgfat
