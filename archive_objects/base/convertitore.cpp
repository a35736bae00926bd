/*
 * Implements the lookup shared by the code tables and the change of case for their descriptions.
 * Searches go from the first row and stop at the first match, so the order of the rows decides
 * when a code or value occurs twice.
 */
#include "archive_objects/base/convertitore.hpp"

#include <cctype>

namespace kal::archivi {

int32_t TabellaCodici::enumDaValore(std::string_view codice) const {
    for (const auto& v : voci_)
        if (v.codice == codice) return v.valore;
    return 0;
}

std::string TabellaCodici::valoreDaEnum(int32_t valore) const {
    for (const auto& v : voci_)
        if (v.valore == valore) return std::string(v.codice);
    return {};
}

std::string TabellaCodici::descrizione(int32_t valore, bool abbreviata, bool plurale) const {
    for (const auto& v : voci_) {
        if (v.valore != valore) continue;
        // The plural is tried before the short form, so it wins when both are requested; an absent
        // one falls through to the next choice.
        if (plurale && !v.plurale.empty()) return std::string(v.plurale);
        if (abbreviata && !v.breve.empty()) return std::string(v.breve);
        return std::string(v.testo);
    }
    return {};
}

namespace {

// Latin letters with accents, in UTF-8 (two bytes, 0xC3 then the letter's byte): the upper-case
// letters lie 0x20 below the lower-case ones, as in ASCII.
std::string cambiaCasing(std::string_view t, bool alto) {
    std::string r(t);
    for (std::size_t i = 0; i < r.size(); ++i) {
        auto c = static_cast<unsigned char>(r[i]);
        if (c < 0x80) {
            r[i] = static_cast<char>(alto ? std::toupper(c) : std::tolower(c));
        } else if (c == 0xC3 && i + 1 < r.size()) {
            auto d = static_cast<unsigned char>(r[i + 1]);
            // For example "à" is C3 A0 and becomes C3 80, "À". B7 is the division sign and BF is
            // "ÿ", whose capital lies outside this block, so both stay as they are.
            if (alto && d >= 0xA0 && d <= 0xBE && d != 0xB7)
                d = static_cast<unsigned char>(d - 0x20);
            // The mirror case leaves out 97, the multiplication sign, and 9F, "ß", which is
            // already lower case.
            if (!alto && d >= 0x80 && d <= 0x9E && d != 0x97)
                d = static_cast<unsigned char>(d + 0x20);
            r[i + 1] = static_cast<char>(d);
            // Skips the second byte, which has just been handled together with its lead byte.
            ++i;
        }
    }
    return r;
}

}  // namespace

std::string maiuscolo(std::string_view testo) {
    return cambiaCasing(testo, true);
}
std::string minuscolo(std::string_view testo) {
    return cambiaCasing(testo, false);
}

std::string conCasing(std::string testo, bool basso, bool alto) {
    if (basso) return minuscolo(testo);
    if (alto) return maiuscolo(testo);
    return testo;
}

}  // namespace kal::archivi
