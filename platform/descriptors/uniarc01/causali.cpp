#include "platform/descriptors/uniarc01/causali.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneCausali{"UniArc01", causali::LAYOUT, causali::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
