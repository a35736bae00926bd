/*
 * Each test gives 1 or 0 from fields of the employee image, and the payslip is only handed on to
 * fnIsBustaPartTime. The threshold test builds on the other two, so a change to either one changes
 * it as well.
 */
#include "filing_engine/calendar/tipi_dipendente.hpp"

#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/descriptors/pag/dip.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {
namespace dp = pds::dip;
constexpr int SOGLIA_ORE_MENSILI = 22;
}  // namespace

int fnIsDipendenteTipo3ConOpzione(const char* dipendente) {
    return pds::lettera(dipendente, dp::DIP_CLASSE_ORARIO) == '3' &&
                   pds::lettera(dipendente, dp::DIP_MODO_RIPROPORZIONE) == 'S'
               ? 1
               : 0;
}

int fnIsPartTimeTipoR(const char* dipendente, const char* busta) {
    return fnIsBustaPartTime(dipendente, busta) != 0 &&
                   pds::lettera(dipendente, dp::DIP_TIPO_PART_TIME) == 'R'
               ? 1
               : 0;
}

int fnIsDipendenteTipo3OltreSoglia(const char* dipendente, const char* busta) {
    if (fnIsDipendenteTipo3ConOpzione(dipendente) == 0) return 0;
    // Strictly above: 22 hours give 0, while 22.5 go on to the part-time test.
    if (pds::dec(dipendente, dp::DIP_ORE_MENSILI) <= core::Dec::daIntero(SOGLIA_ORE_MENSILI))
        return 0;
    return fnIsPartTimeTipoR(dipendente, busta) != 0 ? 0 : 1;
}

}  // namespace kal::filing
