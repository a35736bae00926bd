#include "platform/descriptors/uniarc01/comunicazioni.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneMotiviEsclusione{"UniArc01", motivi_esclusione::LAYOUT,
                                                        motivi_esclusione::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
