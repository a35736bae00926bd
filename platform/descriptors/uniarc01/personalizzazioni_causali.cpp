#include "platform/descriptors/uniarc01/personalizzazioni_causali.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazionePersonalizzazioniCausali{
    "UniArc01", personalizzazioni_causali::LAYOUT, personalizzazioni_causali::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
