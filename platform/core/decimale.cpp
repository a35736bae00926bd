#include "platform/core/decimale.hpp"

#include <cctype>
#include <cstdint>
#include <limits>

#include "platform/core/testo_decimale.hpp"

namespace kal::core {

namespace {

using G = Dec::Grezzo;

constexpr G potenzaDieci(int n) {
    G p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Largest magnitude a signed field of `lunghezza` bytes holds.
G massimoPerLunghezza(int lunghezza) {
    if (lunghezza >= 16) return std::numeric_limits<G>::max();
    // The usual length of a stored decimal.
    if (lunghezza == 7) return (G(1) << 55) - 1;
    return (G(1) << (8 * lunghezza - 1)) - 1;
}

// n / d rounded as `modo` says, in the integers of T.
template <typename T>
T quoziente(T n, T d, ModoArrotondamento modo) {
    T q = n / d;
    T r = n % d;
    if (r == 0) return q;
    bool negativo = (n < 0) != (d < 0);
    T ar = r < 0 ? -r : r;
    T ad = d < 0 ? -d : d;
    bool allontana = false;
    switch (modo) {
        case ModoArrotondamento::Vicino: allontana = ar * 2 >= ad; break;
        case ModoArrotondamento::Eccesso: allontana = true; break;
        case ModoArrotondamento::Difetto: allontana = false; break;
    }
    if (allontana) q += negativo ? -1 : 1;
    return q;
}

}  // namespace

G dividiArrotondando(G n, G d, ModoArrotondamento modo) {
    // Amounts and their divisors fit 64 bits but for rare ones: the quotient of those is taken
    // with a 64-bit division, which gives the same as the 128-bit one for them.
    constexpr G limite64 = G(1) << 62;
    if (n > -limite64 && n < limite64 && d > -limite64 && d < limite64)
        return quoziente(static_cast<int64_t>(n), static_cast<int64_t>(d), modo);
    return quoziente(n, d, modo);
}

Dec Dec::caricaCampo(const void* campo, int lunghezza) {
    if (lunghezza <= 0 || lunghezza > 16) return Dec{};
    auto p = static_cast<const unsigned char*>(campo);
    // Fields of 8 bytes or fewer go through a 64-bit word.
    if (lunghezza <= 8) {
        uint64_t w = 0;
        for (int i = 0; i < lunghezza; ++i) w = (w << 8) | p[i];
        const int spostamento = 64 - 8 * lunghezza;
        // Sign-extend from the field's first bit.
        const auto v = static_cast<int64_t>(w << spostamento) >> spostamento;
        return daScalato(static_cast<G>(v));
    }
    // Sign-extend from the first byte, then shift the others in.
    unsigned __int128 u = (p[0] & 0x80) ? ~static_cast<unsigned __int128>(0) : 0;
    for (int i = 0; i < lunghezza; ++i) u = (u << 8) | p[i];
    return daScalato(static_cast<G>(u));
}

bool Dec::entraIn(int lunghezza) const {
    if (lunghezza <= 0 || lunghezza > 16) return false;
    G m = massimoPerLunghezza(lunghezza);
    return v_ <= m && v_ >= -m - 1;
}

bool Dec::salvaCampo(void* campo, int lunghezza) const {
    if (lunghezza <= 0 || lunghezza > 16) return false;
    bool entra = entraIn(lunghezza);
    G v = v_;
    if (!entra) {
        G m = massimoPerLunghezza(lunghezza);
        v = v > 0 ? m : -m - 1;
    }
    auto p = static_cast<unsigned char*>(campo);
    // A value that fits its field of 8 bytes or fewer fits 64 bits.
    if (lunghezza <= 8) {
        auto w = static_cast<uint64_t>(static_cast<int64_t>(v));
        if (lunghezza == 7) {
            p[0] = static_cast<unsigned char>(w >> 48);
            p[1] = static_cast<unsigned char>(w >> 40);
            p[2] = static_cast<unsigned char>(w >> 32);
            p[3] = static_cast<unsigned char>(w >> 24);
            p[4] = static_cast<unsigned char>(w >> 16);
            p[5] = static_cast<unsigned char>(w >> 8);
            p[6] = static_cast<unsigned char>(w);
            return entra;
        }
        for (int i = lunghezza - 1; i >= 0; --i) {
            p[i] = static_cast<unsigned char>(w & 0xFF);
            w >>= 8;
        }
        return entra;
    }
    auto u = static_cast<unsigned __int128>(v);
    for (int i = lunghezza - 1; i >= 0; --i) {
        p[i] = static_cast<unsigned char>(u & 0xFF);
        u >>= 8;
    }
    return entra;
}

std::optional<Dec> Dec::daTesto(std::string_view t) {
    size_t i = 0, n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
    while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t' || t[n - 1] == '\0')) --n;
    if (i == n) return Dec{};
    bool negativo = false;
    if (t[i] == '+' || t[i] == '-') {
        negativo = t[i] == '-';
        ++i;
    }
    G intero = 0;
    G frazione = 0;   // digits after the point, as read
    int cifreFrazione = 0;
    bool cifre = false, punto = false;
    constexpr G limite = std::numeric_limits<G>::max() / 100;
    for (; i < n; ++i) {
        char c = t[i];
        if (c == '.' && !punto) {
            punto = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        cifre = true;
        if (!punto) {
            if (intero > limite / SCALA) return std::nullopt;
            intero = intero * 10 + (c - '0');
        } else if (cifreFrazione < 18) {
            frazione = frazione * 10 + (c - '0');
            ++cifreFrazione;
        }
    }
    if (!cifre) return std::nullopt;
    G f;
    if (cifreFrazione <= DECIMALI) {
        f = frazione * potenzaDieci(DECIMALI - cifreFrazione);
    } else {
        f = dividiArrotondando(frazione, potenzaDieci(cifreFrazione - DECIMALI),
                               ModoArrotondamento::Vicino);
    }
    G v = intero * SCALA + f;
    return daScalato(negativo ? -v : v);
}

std::string Dec::testo(int decimali) const {
    return testoDecimale(*this, decimali, '.', '\0');
}

long long Dec::parteIntera() const {
    G q = v_ / SCALA;
    if (q > std::numeric_limits<long long>::max()) return std::numeric_limits<long long>::max();
    if (q < std::numeric_limits<long long>::min()) return std::numeric_limits<long long>::min();
    return static_cast<long long>(q);
}

Dec Dec::arrotondato(int decimali, ModoArrotondamento modo) const {
    if (decimali >= DECIMALI) return *this;
    if (decimali < 0) decimali = 0;
    // The unit of the last decimal kept, in the scaled integers: 10^(5 - decimali).
    static constexpr int64_t passi[DECIMALI] = {100000, 10000, 1000, 100, 10};
    const int64_t passo = passi[decimali];
    // An amount of 64 bits is rounded in 64 bits, as dividiArrotondando would; the multiple it
    // rounds to stays within 64 bits.
    constexpr G limite64 = G(1) << 62;
    if (v_ > -limite64 && v_ < limite64)
        return daScalato(quoziente(static_cast<int64_t>(v_), passo, modo) * passo);
    return daScalato(dividiArrotondando(v_, passo, modo) * passo);
}

Dec Dec::arrotondatoA(Dec unita, ModoArrotondamento modo) const {
    if (unita.v_ <= 0) return *this;
    return daScalato(dividiArrotondando(v_, unita.v_, modo) * unita.v_);
}

Dec Dec::operator*(Dec b) const {
    G p;
    if (__builtin_mul_overflow(v_, b.v_, &p)) {
        // Beyond 128 bits: reduce one operand first (loses only digits far below the cent).
        G a = dividiArrotondando(v_, SCALA, ModoArrotondamento::Vicino);
        if (__builtin_mul_overflow(a, b.v_, &p)) {
            return daScalato((v_ < 0) != (b.v_ < 0) ? std::numeric_limits<G>::min()
                                                   : std::numeric_limits<G>::max());
        }
        return daScalato(p);
    }
    return daScalato(dividiArrotondando(p, SCALA, ModoArrotondamento::Vicino));
}

Dec Dec::dividi(Dec a, Dec b, bool* divisoreZero) {
    if (divisoreZero) *divisoreZero = b.v_ == 0;
    if (b.v_ == 0) return Dec{};
    G n;
    if (__builtin_mul_overflow(a.v_, SCALA, &n)) {
        return daScalato(dividiArrotondando(a.v_, b.v_, ModoArrotondamento::Vicino) * SCALA);
    }
    return daScalato(dividiArrotondando(n, b.v_, ModoArrotondamento::Vicino));
}

}  // namespace kal::core
