/*
 * Recognises a payslip of genre 'A' and base 'N' whose additional type is 1, 2 or 4; type 3 and
 * all other values give 0.
 */
#include "filing_engine/company/busta_aggiuntiva_tipo124.hpp"

#include "filing_engine/archives/campi_record.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

namespace {
constexpr int BU_TIPO_AGGIUNTIVA = 1457;
}  // namespace

int fnIsBustaAggiuntivaTipo124(const char* busta) {
    namespace bu = pds::buste;
    if (busta[bu::BU_GENERE.offset] != 'A' || busta[bu::BU_BASE_N.offset] != 'N') return 0;
    const int tipo = campi::intero(busta, BU_TIPO_AGGIUNTIVA);
    return tipo == 1 || tipo == 2 || tipo == 4 ? 1 : 0;
}

}  // namespace kal::filing
