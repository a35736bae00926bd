#include "platform/labor/aliquota_inps_dipendente.hpp"

#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::labor::svc5 {

int GetPercInps_Dip_TotW32(const char*, const char* busta, char* risultato, int) {
    if (risultato == nullptr) return 0;
    if (busta == nullptr) {
        std::memset(risultato, 0, 7);
        return 0;
    }
    std::memcpy(risultato, pds::posto(busta, pds::buste::BU_ALIQUOTA), 7);
    return 1;
}

}  // namespace kal::labor::svc5
