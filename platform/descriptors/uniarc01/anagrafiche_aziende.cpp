#include "platform/descriptors/uniarc01/anagrafiche_aziende.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneBasPer01{"BasPer01", 0, basper01::tracciato};
const RegistrazioneLayout registrazioneConMain1{"ConMain1", conmain1::RECORD_AZIENDA,
                                                conmain1::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
