#include "platform/base/memoria.hpp"

#include <cstdlib>

namespace kal::base {

void* KalGlobalMalloc(long dimensione) {
    if (dimensione < 0) return nullptr;
    return std::calloc(dimensione == 0 ? 1 : static_cast<size_t>(dimensione), 1);
}

void* KalGlobalReAlloc(void* blocco, long dimensione) {
    if (dimensione < 0) return nullptr;
    if (blocco == nullptr) return KalGlobalMalloc(dimensione);
    return std::realloc(blocco, dimensione == 0 ? 1 : static_cast<size_t>(dimensione));
}

void KalGlobalFree(void* blocco) {
    std::free(blocco);
}

}  // namespace kal::base
