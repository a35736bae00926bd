#include "platform/core/testo_decimale.hpp"

#include <algorithm>
#include <cstdint>

namespace kal::core {

namespace {

// The digits of `cifre` (decimali of them after `virgola`, the thousands of the whole part apart
// by `migliaia` when it is not '\0', at least one whole digit), written backwards from `c`; the
// first character written. For the magnitudes beyond 64 bits, which are rare.
char* scriviCifre(char* c, unsigned __int128 cifre, int decimali, char virgola, char migliaia) {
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

// The hundred pairs of digits, "00" to "99": the amounts of 64 bits, the ones of every text, are
// written two digits at a time.
constexpr char COPPIE[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* scriviCoppia(char* c, unsigned due) {
    c -= 2;
    c[0] = COPPIE[2 * due];
    c[1] = COPPIE[2 * due + 1];
    return c;
}

// The whole digits of `cifre` below 1,000, without leading zeros (at least one).
char* scriviFinoAMille(char* c, unsigned cifre) {
    if (cifre >= 100) {
        c = scriviCoppia(c, cifre % 100);
        *--c = static_cast<char>('0' + cifre / 100);
    } else if (cifre >= 10) {
        c = scriviCoppia(c, cifre);
    } else {
        *--c = static_cast<char>('0' + cifre);
    }
    return c;
}

// The same text for a magnitude of 64 bits.
char* scriviCifre(char* c, uint64_t cifre, int decimali, char virgola, char migliaia) {
    int i = 0;
    for (; i + 2 <= decimali; i += 2) {
        c = scriviCoppia(c, static_cast<unsigned>(cifre % 100));
        cifre /= 100;
    }
    if (i < decimali) {
        *--c = static_cast<char>('0' + static_cast<unsigned>(cifre % 10));
        cifre /= 10;
    }
    if (decimali > 0) *--c = virgola;
    if (migliaia == '\0') {
        while (cifre >= 100) {
            c = scriviCoppia(c, static_cast<unsigned>(cifre % 100));
            cifre /= 100;
        }
        return scriviFinoAMille(c, static_cast<unsigned>(cifre));
    }
    while (cifre >= 1000) {
        const auto gruppo = static_cast<unsigned>(cifre % 1000);
        cifre /= 1000;
        c = scriviCoppia(c, gruppo % 100);
        *--c = static_cast<char>('0' + gruppo / 100);
        *--c = migliaia;
    }
    return scriviFinoAMille(c, static_cast<unsigned>(cifre));
}

// The value rounded to `decimali` decimals, as a magnitude and a sign.
struct Arrotondato {
    unsigned __int128 modulo;
    bool negativo;
};

// The value of 64 bits scaled by 100000, `n`, rounded to the step `PASSO` of its scale.
template <int64_t PASSO>
Arrotondato arrotondato64(int64_t n) {
    int64_t q = n / PASSO;
    const int64_t resto = n % PASSO;
    if (2 * (resto < 0 ? -resto : resto) >= PASSO) q += n < 0 ? -1 : 1;
    return {static_cast<unsigned __int128>(q < 0 ? -static_cast<uint64_t>(q)
                                                 : static_cast<uint64_t>(q)),
            q < 0};
}

Arrotondato arrotondatoAiDecimali(Dec valore, int decimali) {
    static constexpr int64_t PASSI[Dec::DECIMALI + 1] = {100000, 10000, 1000, 100, 10, 1};
    const int64_t passo = PASSI[decimali];
    const Dec::Grezzo v = valore.scalato();
    // Amounts fit 64 bits but for rare ones: those are rounded in 64 bits, half away from zero as
    // dividiArrotondando rounds them.
    constexpr Dec::Grezzo limite64 = Dec::Grezzo(1) << 62;
    if (v > -limite64 && v < limite64) {
        const auto n = static_cast<int64_t>(v);
        // A step known when compiled divides by a multiplication.
        switch (decimali) {
            case 0:
                return arrotondato64<100000>(n);
            case 1:
                return arrotondato64<10000>(n);
            case 2:
                return arrotondato64<1000>(n);
            case 3:
                return arrotondato64<100>(n);
            case 4:
                return arrotondato64<10>(n);
            default:
                return arrotondato64<1>(n);
        }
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
