#include "payslip_engine/contesto/causale_solidarieta.hpp"

#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"

namespace kal::payslip {

int fnCausaleSolidarietaEsclusa(const char* personalizzazione, const char* datiNuovoConguaglio) {
    if (personalizzazione == nullptr) return 0;
    if (std::strncmp(personalizzazione, "SOLFIG", 6) == 0) return 1;
    if (std::strncmp(personalizzazione, "SOLID", 5) != 0 || datiNuovoConguaglio == nullptr)
        return 0;
    const char n = personalizzazione[5];
    if (n < '1' || n > '3') return 0;
    return *pds::posto(datiNuovoConguaglio, pds::abuste::AB_NC_SOLIDARIETA_ESCLUSA, n - '1') == 'X'
               ? 1
               : 0;
}

}  // namespace kal::payslip
