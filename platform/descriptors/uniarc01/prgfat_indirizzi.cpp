#include "platform/descriptors/uniarc01/prgfat_indirizzi.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01::prgfat_indirizzi {

const RegistrazioneLayout registrazione{"UniArc01", LAYOUT, tracciato};

}  // namespace kal::pds::uniarc01::prgfat_indirizzi
