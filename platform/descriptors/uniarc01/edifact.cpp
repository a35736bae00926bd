/*
 * Ties layout 0 to the shared edifact table under the descriptor "uniedift", not "UniArc01" as the
 * folder suggests.
 */
#include "platform/descriptors/uniarc01/edifact.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniedift {

namespace {

const RegistrazioneLayout registrazioneEdifact{edifact::DESCRITTORE, edifact::LAYOUT,
                                               edifact::tracciato};

}  // namespace

}  // namespace kal::pds::uniedift
