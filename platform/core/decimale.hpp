#pragma once
// Decimal amounts of the records: fixed point with five decimals, stored as the two's complement
// of value x 100000 in the field's length (7 bytes usually), big-endian. Arithmetic is exact in
// 128-bit integers; results that need more than five decimals are rounded half away from zero.
// No floating point is used anywhere in money or quantities.

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace kal::core {

enum class ModoArrotondamento {
    Vicino,  // to the nearest, half away from zero
    Eccesso, // away from zero (the magnitude goes up)
    Difetto, // towards zero (the magnitude goes down): truncation
};

class Dec {
public:
    using Grezzo = __int128;
    static constexpr int DECIMALI = 5;
    static constexpr Grezzo SCALA = 100000;

    constexpr Dec() = default;
    static constexpr Dec daScalato(Grezzo v) {
        Dec d;
        d.v_ = v;
        return d;
    }
    static constexpr Dec daIntero(long long n) { return daScalato(Grezzo(n) * SCALA); }
    constexpr Grezzo scalato() const { return v_; }

    // Reads a stored field of `lunghezza` bytes (1..16); all-zero bytes read as 0.
    static Dec carica(const void* campo, int lunghezza) {
        // The usual length, read in place: a payslip loads and stores its 7-byte amounts by the
        // thousand.
        if (lunghezza == LUNGHEZZA_USUALE) return daScalato(caricaUsuale(campo));
        return caricaCampo(campo, lunghezza);
    }
    // Stores into a field of `lunghezza` bytes; false (and the nearest value that fits) on
    // overflow.
    bool salva(void* campo, int lunghezza) const {
        if (lunghezza == LUNGHEZZA_USUALE && v_ >= -LIMITE_USUALE && v_ < LIMITE_USUALE) {
            salvaUsuale(campo, static_cast<int64_t>(v_));
            return true;
        }
        return salvaCampo(campo, lunghezza);
    }
    // True when the value fits a field of that many bytes.
    bool entraIn(int lunghezza) const;

    // A decimal text with "." as the decimal point, optional sign and surrounding blanks; more than
    // five decimals are rounded. Empty or blank text is 0; anything else that is not a number
    // fails.
    static std::optional<Dec> daTesto(std::string_view testo);
    // The value with exactly `decimali` decimals (0..5), rounded half away from zero, "." point.
    std::string testo(int decimali = DECIMALI) const;

    // Whole part (towards zero) as an integer; saturates to the range of long long.
    long long parteIntera() const;
    Dec parteFrazionaria() const { return daScalato(v_ % SCALA); }

    Dec arrotondato(int decimali, ModoArrotondamento modo = ModoArrotondamento::Vicino) const;
    // Rounded to a multiple of `unita` (> 0); a zero or negative unit leaves the value unchanged.
    Dec arrotondatoA(Dec unita, ModoArrotondamento modo = ModoArrotondamento::Vicino) const;

    constexpr int segno() const { return v_ < 0 ? -1 : (v_ > 0 ? 1 : 0); }
    constexpr bool zero() const { return v_ == 0; }
    constexpr Dec operator-() const { return daScalato(-v_); }
    constexpr Dec operator+(Dec b) const { return daScalato(v_ + b.v_); }
    constexpr Dec operator-(Dec b) const { return daScalato(v_ - b.v_); }
    Dec& operator+=(Dec b) { v_ += b.v_; return *this; }
    Dec& operator-=(Dec b) { v_ -= b.v_; return *this; }
    // Product rounded half away from zero to five decimals.
    Dec operator*(Dec b) const;
    // Quotient rounded half away from zero to five decimals; a zero divisor gives 0 with
    // *divisoreZero set (when given): the caller reports it.
    static Dec dividi(Dec a, Dec b, bool* divisoreZero = nullptr);
    constexpr auto operator<=>(const Dec&) const = default;

private:
    // A 7-byte field holds the values of 56 bits: from -2^55 to 2^55 - 1 scaled.
    static constexpr int LUNGHEZZA_USUALE = 7;
    static constexpr Grezzo LIMITE_USUALE = Grezzo(1) << 55;
    static_assert(std::endian::native == std::endian::little,
                  "the 7-byte fields are read and written as the low bytes of a little-endian word");

    // The seven big-endian bytes as the top of a word, whose arithmetic shift sign-extends them.
    static int64_t caricaUsuale(const void* campo) {
        uint64_t w = 0;
        std::memcpy(&w, campo, LUNGHEZZA_USUALE);
        return static_cast<int64_t>(__builtin_bswap64(w)) >> 8;
    }
    static void salvaUsuale(void* campo, int64_t v) {
        const uint64_t w = __builtin_bswap64(static_cast<uint64_t>(v) << 8);
        std::memcpy(campo, &w, LUNGHEZZA_USUALE);
    }
    static Dec caricaCampo(const void* campo, int lunghezza);
    bool salvaCampo(void* campo, int lunghezza) const;

    Grezzo v_ = 0;
};

// Divides n by d rounding half away from zero (d != 0).
Dec::Grezzo dividiArrotondando(Dec::Grezzo n, Dec::Grezzo d, ModoArrotondamento modo);

}  // namespace kal::core
