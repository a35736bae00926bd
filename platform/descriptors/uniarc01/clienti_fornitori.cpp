#include "platform/descriptors/uniarc01/clienti_fornitori.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneClienti{"UniArc01", ape::LAYOUT_CLIENTI, ape::clienti};
const RegistrazioneLayout registrazioneFornitori{"UniArc01", ape::LAYOUT_FORNITORI, ape::fornitori};

}  // namespace

}  // namespace kal::pds::uniarc01
