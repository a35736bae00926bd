#include "platform/descriptors/uniarc01/archivio_documenti.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneArchivioDocumenti{"UniArc01", archivio_documenti::LAYOUT,
                                                         archivio_documenti::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
