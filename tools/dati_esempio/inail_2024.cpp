#include "tools/dati_esempio/inail_2024.hpp"

#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/record.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

int scriviInail2024() {
    namespace tn = pds::tinail;
    // INAIL's daily minimum wage for 2024, the floor of the premium's taxable base.
    pds::Record inail(tn::tracciato);
    inail.setIntero(tn::TN_ANNO, 2024);
    inail.setDec(tn::TN_MINIMALE_GIORNALIERO, core::Dec::daTesto("56.87").value_or(core::Dec{}));
    return generatore::scriviArchivio("/usr/lav/base/tinail", tn::tracciato, {inail});
}

}  // namespace kal::strumenti
