#include "platform/core/testo_decimale.hpp"

#include <algorithm>
#include <cstdint>

namespace kal::core {

namespace {

// The digits of `cifre` (decimali of them after `virgola`, the thousands of the whole part apart
// by `migliaia` when it is not '\0', at least one whole digit), written backwards from `c`; the
// first character written.
template <typename T>
char* scriviCifre(char* c, T cifre, int decimali, char virgola, char migliaia) {
    for (int i = 0; i < decimali; ++i) {
        *--c = static_cast<char>('0' + static_cast<unsigned>(cifre % 10));
        cifre /= 10;
    }
    if (decimali > 0) *--c = virgola;
    int nelGruppo = 0;
    do {
        if (migliaia != '\0' && nelGruppo == 3) {
            *--c = migliaia;
            nelGruppo = 0;
        }
        *--c = static_cast<char>('0' + static_cast<unsigned>(cifre % 10));
        cifre /= 10;
        ++nelGruppo;
    } while (cifre != 0);
    return c;
}

}  // namespace

void aggiungiDecimale(std::string& testo, Dec valore, int decimali, char virgola, char migliaia) {
    decimali = std::clamp(decimali, 0, Dec::DECIMALI);
    Dec::Grezzo passo = 1;
    for (int i = decimali; i < Dec::DECIMALI; ++i)
        passo *= 10;
    const Dec::Grezzo r = dividiArrotondando(valore.scalato(), passo, ModoArrotondamento::Vicino);
    const bool negativo = r < 0;
    const unsigned __int128 a = negativo ? static_cast<unsigned __int128>(-(r + 1)) + 1
                                         : static_cast<unsigned __int128>(r);
    // Written from its end into a buffer that holds the longest text: 39 digits, 12 thousands
    // separators, the decimal one and the sign. Amounts fit 64 bits but for rare ones, whose
    // digits are taken in 128.
    char cifre[56];
    char* const fine = cifre + sizeof cifre;
    char* c = a <= UINT64_MAX
                  ? scriviCifre(fine, static_cast<uint64_t>(a), decimali, virgola, migliaia)
                  : scriviCifre(fine, a, decimali, virgola, migliaia);
    if (negativo) *--c = '-';
    testo.append(c, fine);
}

std::string testoDecimale(Dec valore, int decimali, char virgola, char migliaia) {
    std::string testo;
    aggiungiDecimale(testo, valore, decimali, virgola, migliaia);
    return testo;
}

}  // namespace kal::core
