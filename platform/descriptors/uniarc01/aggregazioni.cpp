#include "platform/descriptors/uniarc01/aggregazioni.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneAggregazioni{"UniArc01", aggregazioni::LAYOUT,
                                                    aggregazioni::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
