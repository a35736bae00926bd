#include "platform/core/handle.hpp"

#include <mutex>
#include <typeindex>
#include <vector>

namespace kal::core {

namespace {

struct Voce {
    void* oggetto = nullptr;
    const std::type_info* tipo = nullptr;
};

// Slot i holds handle i + 1; freed slots are reused, so handles stay small.
struct Tabella {
    std::mutex m;
    std::vector<Voce> voci;
    std::vector<uint32_t> liberi;
};

Tabella& tabella() {
    static Tabella t;
    return t;
}

}  // namespace

uint32_t registraHandle(void* oggetto, const std::type_info& tipo) {
    if (oggetto == nullptr) return 0;
    Tabella& t = tabella();
    std::lock_guard lock(t.m);
    uint32_t h;
    if (!t.liberi.empty()) {
        h = t.liberi.back();
        t.liberi.pop_back();
    } else {
        t.voci.emplace_back();
        h = static_cast<uint32_t>(t.voci.size());
    }
    t.voci[h - 1] = {oggetto, &tipo};
    return h;
}

void* risolviHandle(uint32_t handle, const std::type_info& tipo) {
    Tabella& t = tabella();
    std::lock_guard lock(t.m);
    if (handle == 0 || handle > t.voci.size()) return nullptr;
    const Voce& v = t.voci[handle - 1];
    if (v.oggetto == nullptr || *v.tipo != tipo) return nullptr;
    return v.oggetto;
}

void rilasciaHandle(uint32_t handle) {
    Tabella& t = tabella();
    std::lock_guard lock(t.m);
    if (handle == 0 || handle > t.voci.size() || t.voci[handle - 1].oggetto == nullptr) return;
    t.voci[handle - 1] = {};
    t.liberi.push_back(handle);
}

}  // namespace kal::core
