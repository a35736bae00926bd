/*
 * Ties layout 16 of "UniArc01" to the flat-rate table's tracciato by constructing one
 * namespace-scope constant that nothing here calls.
 */
#include "platform/descriptors/uniarc01/tabella_forfettaria.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneTabellaForfettaria{"UniArc01", tabella_forfettaria::LAYOUT,
                                                          tabella_forfettaria::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
