/*
 * Ties layout 29 of "UniArc01" to the CNTDIS record description through one file-local constant.
 */
#include "platform/descriptors/uniarc01/distinte.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01::distinte {

namespace {

const RegistrazioneLayout registrazione{"UniArc01", LAYOUT, tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01::distinte
