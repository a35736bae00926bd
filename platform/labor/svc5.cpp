#include "platform/labor/svc5.hpp"

#include <algorithm>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::labor::svc5 {

long fnRelease_ToLongW32(int principale, int secondaria, int revisione) {
    return std::max(principale, 0) * 1000L + std::max(secondaria, 0) * 10L + std::max(revisione, 0);
}

long PAG_fnReleaseBusta_ToLongW32(const char* busta) {
    if (busta == nullptr) return 0;
    const pds::Campo& rilascio = pds::buste::BU_RILASCIO;
    return fnRelease_ToLongW32(core::caricaInt16(busta + rilascio.offsetDi(0)),
                               core::caricaInt16(busta + rilascio.offsetDi(1)),
                               core::caricaInt16(busta + rilascio.offsetDi(2)));
}

}  // namespace kal::labor::svc5
