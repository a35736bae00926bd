#include "platform/descriptors/uniarc01/clienti_fornitori.hpp"

#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneClienti{"UniArc01", ape::LAYOUT_CLIENTI, ape::clienti};
const RegistrazioneLayout registrazioneFornitori{"UniArc01", ape::LAYOUT_FORNITORI, ape::fornitori};
// The master data and their variations share one layout; the layout carries the master data's
// keys, and the variations archive is built with its own.
const RegistrazioneLayout registrazioneAnagrafiche{"UniArc01", cfana::LAYOUT, cfana::anagrafiche};

}  // namespace

}  // namespace kal::pds::uniarc01
