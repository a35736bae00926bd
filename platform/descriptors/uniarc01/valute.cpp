/*
 * Ties layout 11 of "UniArc01" to the currencies' record description through one constant at
 * namespace scope.
 */
#include "platform/descriptors/uniarc01/valute.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneValute{"UniArc01", valute::LAYOUT, valute::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
