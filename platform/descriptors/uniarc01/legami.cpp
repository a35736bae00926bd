/*
 * One constant pairs layout 1 with the record description that LegCli and LegFor share.
 */
#include "platform/descriptors/uniarc01/legami.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneLegami{"UniArc01", legami::LAYOUT, legami::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
