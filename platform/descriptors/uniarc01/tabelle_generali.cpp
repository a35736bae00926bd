#include "platform/descriptors/uniarc01/tabelle_generali.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneMessaggiOpzionali{"UniArc01", messaggi_opzionali::LAYOUT,
                                                         messaggi_opzionali::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
