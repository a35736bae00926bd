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

// The value rounded to `decimali` decimals, as a magnitude and a sign.
struct Arrotondato {
    unsigned __int128 modulo;
    bool negativo;
};

Arrotondato arrotondatoAiDecimali(Dec valore, int decimali) {
    static constexpr int64_t PASSI[Dec::DECIMALI + 1] = {100000, 10000, 1000, 100, 10, 1};
    const int64_t passo = PASSI[decimali];
    const Dec::Grezzo v = valore.scalato();
    // Amounts fit 64 bits but for rare ones: those are rounded in 64 bits, half away from zero as
    // dividiArrotondando rounds them.
    constexpr Dec::Grezzo limite64 = Dec::Grezzo(1) << 62;
    if (v > -limite64 && v < limite64) {
        const auto n = static_cast<int64_t>(v);
        int64_t q = n / passo;
        const int64_t resto = n % passo;
        if (2 * (resto < 0 ? -resto : resto) >= passo) q += n < 0 ? -1 : 1;
        return {static_cast<unsigned __int128>(q < 0 ? -static_cast<uint64_t>(q)
                                                     : static_cast<uint64_t>(q)),
                q < 0};
    }
    const Dec::Grezzo r = dividiArrotondando(v, passo, ModoArrotondamento::Vicino);
    return {
        r < 0 ? static_cast<unsigned __int128>(-(r + 1)) + 1 : static_cast<unsigned __int128>(r),
        r < 0};
}

}  // namespace

void aggiungiDecimale(std::string& testo, Dec valore, int decimali, char virgola, char migliaia) {
    decimali = std::clamp(decimali, 0, Dec::DECIMALI);
    const Arrotondato a = arrotondatoAiDecimali(valore, decimali);
    // Written from its end into a buffer that holds the longest text: 39 digits, 12 thousands
    // separators, the decimal one and the sign. Amounts fit 64 bits but for rare ones, whose
    // digits are taken in 128.
    char cifre[56];
    char* const fine = cifre + sizeof cifre;
    char* c = a.modulo <= UINT64_MAX
                  ? scriviCifre(fine, static_cast<uint64_t>(a.modulo), decimali, virgola, migliaia)
                  : scriviCifre(fine, a.modulo, decimali, virgola, migliaia);
    if (a.negativo) *--c = '-';
    testo.append(c, fine);
}

std::string testoDecimale(Dec valore, int decimali, char virgola, char migliaia) {
    std::string testo;
    aggiungiDecimale(testo, valore, decimali, virgola, migliaia);
    return testo;
}

}  // namespace kal::core
