#include "platform/calctrace/log_calcoli_arg.hpp"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace kal::calclog {

namespace {

// Handle i + 1 is the text at position i. Literal texts and the texts of reused buffers always
// come back with the same handle; a released text leaves a free position for the next one.
struct TabellaTesti {
    std::mutex m;
    std::vector<const char*> testi;
    std::vector<uint32_t> liberi;
    std::unordered_map<const char*, uint32_t> perIndirizzo;
};

TabellaTesti& tabella() {
    static TabellaTesti t;
    return t;
}

}  // namespace

uint32_t handleTesto(const char* testo) {
    if (testo == nullptr) return 0;
    TabellaTesti& t = tabella();
    std::lock_guard lock(t.m);
    auto it = t.perIndirizzo.find(testo);
    if (it != t.perIndirizzo.end()) return it->second;
    uint32_t h;
    if (!t.liberi.empty()) {
        h = t.liberi.back();
        t.liberi.pop_back();
        t.testi[h - 1] = testo;
    } else {
        t.testi.push_back(testo);
        h = static_cast<uint32_t>(t.testi.size());
    }
    t.perIndirizzo.emplace(testo, h);
    return h;
}

const char* testoDaHandle(uint32_t handle) {
    TabellaTesti& t = tabella();
    std::lock_guard lock(t.m);
    if (handle == 0 || handle > t.testi.size()) return nullptr;
    return t.testi[handle - 1];
}

void dimenticaTesto(const char* testo) {
    if (testo == nullptr) return;
    TabellaTesti& t = tabella();
    std::lock_guard lock(t.m);
    auto it = t.perIndirizzo.find(testo);
    if (it == t.perIndirizzo.end()) return;
    t.testi[it->second - 1] = nullptr;
    t.liberi.push_back(it->second);
    t.perIndirizzo.erase(it);
}

}  // namespace kal::calclog
