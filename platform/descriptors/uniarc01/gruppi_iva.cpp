/*
 * Pairs layout 31 of "UniArc01" with the UniGru record description; the object has internal
 * linkage and stays private here.
 */
#include "platform/descriptors/uniarc01/gruppi_iva.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneGruppiIva{"UniArc01", gruppi_iva::LAYOUT,
                                                 gruppi_iva::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
