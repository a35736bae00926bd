#include "platform/core/handle.hpp"

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/core/posti_stabili.hpp"

namespace kal::core {

namespace {

// One handle's object and type. The engines resolve their handles at every logged step, from any
// thread, so a resolve takes no lock: the slot's version is odd while a writer changes it, and a
// reader that saw it change or odd reads the pair again, so that it never pairs an object with
// the type of another.
struct Voce {
    std::atomic<std::uint64_t> versione{0};
    std::atomic<void*> oggetto{nullptr};
    std::atomic<const std::type_info*> tipo{nullptr};
};

// Slot i holds handle i + 1; freed slots are reused, so handles stay small. Registrations and
// releases take the lock.
struct Tabella {
    std::mutex m;
    PostiStabili<Voce> voci;
    std::uint32_t usate = 0;
    std::vector<uint32_t> liberi;
};

Tabella& tabella() {
    static Tabella t;
    return t;
}

// Under the table's lock.
void scrivi(Voce& v, void* oggetto, const std::type_info* tipo) {
    const std::uint64_t n = v.versione.load(std::memory_order_relaxed);
    v.versione.store(n + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    v.oggetto.store(oggetto, std::memory_order_relaxed);
    v.tipo.store(tipo, std::memory_order_relaxed);
    v.versione.store(n + 2, std::memory_order_release);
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
        if (t.usate >= PostiStabili<Voce>::CAPIENZA) return 0;
        h = ++t.usate;
    }
    scrivi(t.voci.crea(h - 1), oggetto, &tipo);
    return h;
}

void* risolviHandle(uint32_t handle, const std::type_info& tipo) {
    if (handle == 0) return nullptr;
    const Voce* v = tabella().voci.trova(handle - 1);
    if (v == nullptr) return nullptr;
    void* oggetto;
    const std::type_info* suo;
    for (;;) {
        const std::uint64_t prima = v->versione.load(std::memory_order_acquire);
        oggetto = v->oggetto.load(std::memory_order_relaxed);
        suo = v->tipo.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if ((prima & 1) == 0 && v->versione.load(std::memory_order_relaxed) == prima) break;
    }
    if (oggetto == nullptr || *suo != tipo) return nullptr;
    return oggetto;
}

void rilasciaHandle(uint32_t handle) {
    if (handle == 0) return;
    Tabella& t = tabella();
    std::lock_guard lock(t.m);
    Voce* v = t.voci.trova(handle - 1);
    if (v == nullptr || v->oggetto.load(std::memory_order_relaxed) == nullptr) return;
    scrivi(*v, nullptr, nullptr);
    t.liberi.push_back(handle);
}

}  // namespace kal::core
