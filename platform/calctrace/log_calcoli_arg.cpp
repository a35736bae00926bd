#include "platform/calctrace/log_calcoli_arg.hpp"

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/posti_stabili.hpp"

namespace kal::calclog {

namespace {

// Handle i + 1 is the text at position i. Literal texts and the texts of reused buffers always
// come back with the same handle; a released text leaves a free position for the next one.
// A position holds a text exactly while the text's address maps to its handle (both change
// together under the lock), so a position read without the lock tells a text's handle as surely
// as the map: the steps of a payslip name their texts some two hundred times, and find them that
// way in the last handle seen at a slot of `recenti`, which is only a guess to be checked.
struct TabellaTesti {
    std::mutex m;
    core::PostiStabili<std::atomic<const char*>> testi;
    std::uint32_t usati = 0;
    std::vector<uint32_t> liberi;
    std::unordered_map<const char*, uint32_t> perIndirizzo;
    std::array<std::atomic<std::uint32_t>, 1024> recenti{};
};

TabellaTesti& tabella() {
    static TabellaTesti t;
    return t;
}

std::atomic<std::uint32_t>& recente(TabellaTesti& t, const char* testo) {
    const auto a = reinterpret_cast<std::uintptr_t>(testo);
    return t.recenti[(a ^ (a >> 10) ^ (a >> 20)) % t.recenti.size()];
}

// The text at the handle's position (null for 0, a free or unknown handle).
const char* testoInPosizione(const TabellaTesti& t, uint32_t handle) {
    if (handle == 0) return nullptr;
    const std::atomic<const char*>* p = t.testi.trova(handle - 1);
    return p == nullptr ? nullptr : p->load(std::memory_order_acquire);
}

}  // namespace

uint32_t handleTesto(const char* testo) {
    if (testo == nullptr) return 0;
    TabellaTesti& t = tabella();
    std::atomic<std::uint32_t>& visto = recente(t, testo);
    if (const uint32_t h = visto.load(std::memory_order_relaxed); testoInPosizione(t, h) == testo)
        return h;
    std::lock_guard lock(t.m);
    uint32_t h;
    if (auto it = t.perIndirizzo.find(testo); it != t.perIndirizzo.end()) {
        h = it->second;
    } else {
        if (!t.liberi.empty()) {
            h = t.liberi.back();
            t.liberi.pop_back();
        } else {
            if (t.usati >= core::PostiStabili<std::atomic<const char*>>::CAPIENZA) return 0;
            h = ++t.usati;
        }
        t.testi.crea(h - 1).store(testo, std::memory_order_release);
        t.perIndirizzo.emplace(testo, h);
    }
    visto.store(h, std::memory_order_relaxed);
    return h;
}

const char* testoDaHandle(uint32_t handle) {
    return testoInPosizione(tabella(), handle);
}

void dimenticaTesto(const char* testo) {
    if (testo == nullptr) return;
    TabellaTesti& t = tabella();
    std::lock_guard lock(t.m);
    auto it = t.perIndirizzo.find(testo);
    if (it == t.perIndirizzo.end()) return;
    t.testi.crea(it->second - 1).store(nullptr, std::memory_order_release);
    t.liberi.push_back(it->second);
    t.perIndirizzo.erase(it);
}

}  // namespace kal::calclog
