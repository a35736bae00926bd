#include "platform/labor/busta_recente.hpp"

#include "platform/labor/svc5.hpp"

namespace kal::labor {

int fnIsBustaReleaseRecente(const char* busta) {
    if (busta == nullptr) return 0;
    return svc5::PAG_fnReleaseBusta_ToLongW32(busta) >= RELEASE_BUSTA_RECENTE ? 1 : 0;
}

}  // namespace kal::labor
