/*
 * Ties layouts 40 and 41 of "UniArc01" to the zone and agent record descriptions through two
 * file-local constants.
 */
#include "platform/descriptors/uniarc01/zone_agenti.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneZone{"UniArc01", zone::LAYOUT, zone::tracciato};
const RegistrazioneLayout registrazioneAgenti{"UniArc01", agenti::LAYOUT, agenti::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
