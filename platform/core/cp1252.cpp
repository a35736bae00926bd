/*
 * Converts text between Windows-1252 and UTF-8. Toward UTF-8 each byte has a code point, so that
 * direction cannot fail; the way back decodes one sequence at a time, checks it and looks up its
 * byte, putting the caller's substitute where there is none. Both directions share kAlti and treat
 * its undefined bytes alike, so such bytes survive a round trip.
 */
#include "platform/core/cp1252.hpp"

#include <cstdint>

namespace kal::core {

namespace {

// Code points of bytes 0x80-0x9F; 0 where the code page leaves the byte undefined.
constexpr char32_t kAlti[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

char32_t codiceDaByte(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) {
        char32_t c = kAlti[b - 0x80];
        // Undefined bytes pass through as the C1 control of the same value.
        return c != 0 ? c : b;
    }
    return b;
}

// Three bytes are enough: the codes come from single bytes or from kAlti, whose entries all lie
// below 0x10000.
void accodaUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Code 0 returns at the first test, so the search cannot mistake the table's zero entries for it.
int byteDaCodice(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        if (kAlti[i] == c) return 0x80 + i;
    }
    // A control code passes only where the table has a gap. U+0080 gets -1, because byte 0x80
    // already means the euro sign.
    if (c >= 0x80 && c < 0xA0 && kAlti[c - 0x80] == 0) return static_cast<int>(c);
    return -1;
}

}  // namespace

std::string cp1252AUtf8(std::string_view testo) {
    std::string out;
    out.reserve(testo.size());
    for (char ch : testo)
        accodaUtf8(out, codiceDaByte(static_cast<unsigned char>(ch)));
    return out;
}

std::string utf8ACp1252(std::string_view t, char sostituto) {
    std::string out;
    out.reserve(t.size());
    size_t i = 0;
    while (i < t.size()) {
        auto b = static_cast<unsigned char>(t[i]);
        char32_t c;
        size_t n;
        if (b < 0x80) {
            c = b;
            n = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            n = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            n = 4;
        } else {
            out += sostituto;
            ++i;
            continue;
        }
        bool valido = i + n <= t.size();
        for (size_t k = 1; valido && k < n; ++k) {
            auto cb = static_cast<unsigned char>(t[i + k]);
            if ((cb & 0xC0) != 0x80)
                valido = false;
            else
                c = (c << 6) | (cb & 0x3F);
        }
        if (!valido) {
            out += sostituto;
            // Moves on by one byte, not by the announced length, so that good characters after a
            // broken lead byte survive: E2 41 42 gives the substitute, then A and B.
            ++i;
            continue;
        }
        // An overlong form, a surrogate half or a value beyond Unicode is not a character: it
        // must not pass for the plain letter or separator it spells.
        static constexpr char32_t minimo[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < minimo[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            // The sequence is well formed here, so it is skipped whole and leaves one substitute:
            // C0 AF decodes to 0x2F, below the two-byte minimum of 0x80.
            out += sostituto;
            i += n;
            continue;
        }
        // For example E2 82 AC decodes to 0x20AC, the first table entry, and becomes byte 0x80.
        int byte = byteDaCodice(c);
        out += byte < 0 ? sostituto : static_cast<char>(byte);
        i += n;
    }
    return out;
}

}  // namespace kal::core
