#include "payslip_engine/imposta/controllo_cessazione.hpp"

#include "payslip_engine/imposta/date_cessazione.hpp"
#include "payslip_engine/testata/date_cessazione.hpp"

namespace kal::payslip {

int fnControlloCessazione(CalcoloBustaContext* ctx, char* segnoConguaglio, int32_t dataPrecedente,
                          char* altriDati) {
    // The termination is the date's: the checks of the date as entered on the payslip decide it.
    return fnControllaDateCessazione(ctx, segnoConguaglio, dataPrecedente, altriDati) != 0 ? 1 : 0;
}

}  // namespace kal::payslip
