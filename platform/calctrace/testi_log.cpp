#include "platform/calctrace/testi_log.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/calctrace/log_calcoli_arg.hpp"

namespace kal::calclog {

int asprintf(char** testo, const char* formato, ...) {
    if (testo == nullptr) return -1;
    *testo = nullptr;
    if (formato == nullptr) return -1;
    va_list args;
    va_start(args, formato);
    va_list copia;
    va_copy(copia, args);
    const int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    if (n < 0) {
        va_end(args);
        return -1;
    }
    char* t = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
    if (t == nullptr) {
        va_end(args);
        return -1;
    }
    std::vsnprintf(t, static_cast<size_t>(n) + 1, formato, args);
    va_end(args);
    *testo = t;
    return n;
}

void afree(char** testo) {
    if (testo == nullptr || *testo == nullptr) return;
    // A descriptor may still hold the text's handle: forget it before the address is reused.
    dimenticaTesto(*testo);
    std::free(*testo);
    *testo = nullptr;
}

int astrcpy(char* buffer, const char* testo) {
    if (buffer == nullptr) return 0;
    if (testo == nullptr) testo = "";
    const size_t n = strnlen(testo, LUNGHEZZA_DESCRIZIONE_LOG - 1);
    std::memcpy(buffer, testo, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

namespace {

// The digits of `decimali` decimals and of the whole part with "." between thousands, written
// backwards from `fine`; the first character written.
char* cifreItaliane(unsigned __int128 a, int decimali, char* fine) {
    char* c = fine;
    int scritte = 0;
    // Digits beyond 64 bits are rare: those go one at a time in 128 bits, the rest in 64.
    const auto cifra = [&](unsigned n) {
        if (scritte >= decimali) {
            const int intere = scritte - decimali;
            if (intere == 0 && decimali > 0) *--c = ',';
            if (intere > 0 && intere % 3 == 0) *--c = '.';
        }
        *--c = static_cast<char>('0' + n);
        ++scritte;
    };
    while (a > UINT64_MAX) {
        cifra(static_cast<unsigned>(a % 10));
        a /= 10;
    }
    auto b = static_cast<uint64_t>(a);
    do {
        cifra(static_cast<unsigned>(b % 10));
        b /= 10;
    } while (b != 0 || scritte <= decimali);
    return c;
}

}  // namespace

std::string testoItaliano(core::Dec valore, int decimali) {
    decimali = std::clamp(decimali, 0, core::Dec::DECIMALI);
    core::Dec::Grezzo passo = 1;
    for (int i = decimali; i < core::Dec::DECIMALI; ++i)
        passo *= 10;
    const core::Dec::Grezzo r =
        core::dividiArrotondando(valore.scalato(), passo, core::ModoArrotondamento::Vicino);
    const bool negativo = r < 0;
    const unsigned __int128 a = negativo ? static_cast<unsigned __int128>(-(r + 1)) + 1
                                         : static_cast<unsigned __int128>(r);
    // The longest: 39 digits, 12 thousands points, the comma and the sign.
    char testo[56];
    char* fine = testo + sizeof testo;
    char* c = cifreItaliane(a, decimali, fine);
    if (negativo) *--c = '-';
    return std::string(c, fine);
}

std::string testoImporto(core::Dec valore) {
    // Trailing zeros of the five decimals go, down to the second.
    int decimali = core::Dec::DECIMALI;
    core::Dec::Grezzo passo = 10;
    while (decimali > 2 && valore.scalato() % passo == 0) {
        --decimali;
        passo *= 10;
    }
    return testoItaliano(valore, decimali);
}

int buf72Str(char* testo, const char* decimale, int larghezza, int decimali) {
    if (testo == nullptr || decimale == nullptr) return -1;
    if (decimali < 0 || decimali > core::Dec::DECIMALI || larghezza < 0) return -1;
    const std::string t = testoItaliano(core::Dec::carica(decimale, 7), decimali);
    std::snprintf(testo, static_cast<size_t>(std::max<int>(larghezza, 31)) + 1, "%*s", larghezza,
                  t.c_str());
    return 0;
}

}  // namespace kal::calclog
