#include "platform/descriptors/uniarc01/codici_iva.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneCodiciIva{"UniArc01", codici_iva::LAYOUT,
                                                 codici_iva::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
