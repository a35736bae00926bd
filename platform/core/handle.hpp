#pragma once
// Values that were addresses in the original records (callbacks, window handles, object pointers)
// keep their 4-byte fields and hold a 32-bit handle issued by this process-wide table, so that the
// records keep their sizes and offsets. Handle 0 means none.

#include <cstdint>
#include <typeinfo>

namespace kal::core {

uint32_t registraHandle(void* oggetto, const std::type_info& tipo);
// The object behind a handle, or null when the handle is unknown or of another type.
void* risolviHandle(uint32_t handle, const std::type_info& tipo);
void rilasciaHandle(uint32_t handle);

template <class T>
uint32_t registraHandle(T* oggetto) {
    return registraHandle(static_cast<void*>(oggetto), typeid(T));
}
template <class T>
T* risolviHandle(uint32_t handle) {
    return static_cast<T*>(risolviHandle(handle, typeid(T)));
}

}  // namespace kal::core
