#include "platform/core/testo_decimale.hpp"

#include <algorithm>
#include <cstdint>

namespace kal::core {

std::string testoDecimale(Dec valore, int decimali, char virgola, char migliaia) {
    decimali = std::clamp(decimali, 0, Dec::DECIMALI);
    Dec::Grezzo passo = 1;
    for (int i = decimali; i < Dec::DECIMALI; ++i)
        passo *= 10;
    const Dec::Grezzo r = dividiArrotondando(valore.scalato(), passo, ModoArrotondamento::Vicino);
    const bool negativo = r < 0;
    unsigned __int128 a = negativo ? static_cast<unsigned __int128>(-(r + 1)) + 1
                                   : static_cast<unsigned __int128>(r);
    // Written from its end into a buffer that holds the longest text: 39 digits, 12 thousands
    // separators, the decimal one and the sign.
    char testo[56];
    char* const fine = testo + sizeof testo;
    char* c = fine;
    int scritte = 0;
    const auto cifra = [&](unsigned n) {
        const int intere = scritte - decimali;
        if (intere == 0 && decimali > 0) *--c = virgola;
        if (migliaia != '\0' && intere > 0 && intere % 3 == 0) *--c = migliaia;
        *--c = static_cast<char>('0' + n);
        ++scritte;
    };
    // Digits beyond 64 bits are rare: those go one at a time in 128 bits, the rest in 64.
    while (a > UINT64_MAX) {
        cifra(static_cast<unsigned>(a % 10));
        a /= 10;
    }
    auto b = static_cast<uint64_t>(a);
    do {
        cifra(static_cast<unsigned>(b % 10));
        b /= 10;
    } while (b != 0 || scritte <= decimali);
    if (negativo) *--c = '-';
    return std::string(c, fine);
}

}  // namespace kal::core
