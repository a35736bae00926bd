#include "platform/descriptors/uniarc01/prgfat.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01::prgfat {

const RegistrazioneLayout registrazione{"UniArc01", LAYOUT, tracciato};

}  // namespace kal::pds::uniarc01::prgfat
