#include "platform/labor/tempo_determinato.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::labor {

char fnValorizzaFlagTempoDeterminatoIndeterminatoConLetturaBusteEAltreAziendeW32(
    const char* anagrafica, const char* /*busta*/, int /*ditta*/, int /*modo*/) {
    namespace di = pds::dip;
    if (anagrafica == nullptr) return 'I';
    return pds::data(anagrafica, di::DIP_SCADENZA_TERMINE) != 0 ||
                   pds::data(anagrafica, di::DIP_FINE_TEMPO_DETERMINATO) != 0
               ? 'D'
               : 'I';
}

}  // namespace kal::labor
