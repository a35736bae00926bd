/*
 * Checks two letters of the payslip image and then its type number.
 */
#include "filing_engine/cig/busta_aggiuntiva_tipo124.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

int fnIsBustaAggiuntivaTipo124(const char* busta) {
    namespace bu = pds::buste;
    if (*pds::posto(busta, bu::BU_GENERE) != 'A' || *pds::posto(busta, bu::BU_BASE_N) != 'N')
        return 0;
    // Read only once both letters match; types 0 and 3, for example, give 0.
    const int tipo = pds::intero(busta, bu::BU_TIPO_CONGUAGLIO);
    return tipo == 1 || tipo == 2 || tipo == 4 ? 1 : 0;
}

}  // namespace kal::filing
