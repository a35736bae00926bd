/*
 * Writes decimals as right-aligned number texts and reads such texts back. scriviTestoNumerico
 * rounds through formatta and replaces a number that is too wide with a filler of the same width;
 * leggiTestoNumerico collects sign, digits and point into a string that Dec::daTesto converts. The
 * two share no state.
 */
#include "platform/base/testo_numerico.hpp"

#include <algorithm>
#include <cstring>
#include <string>

namespace kal::base {

namespace {

constexpr int MASSIMA_LARGHEZZA_NATURALE = 48;
constexpr int MASSIMI_DECIMALI = 9;

std::string formatta(core::Dec valore, int decimali) {
    std::string t = valore.testo(std::min(decimali, core::Dec::DECIMALI));
    // Dec gives no more than DECIMALI places, so further ones are filled with zeros: -0.5 with six
    // decimals is "-0.50000" and one more zero.
    if (decimali > core::Dec::DECIMALI) t.append(decimali - core::Dec::DECIMALI, '0');
    return t;
}

}  // namespace

bool scriviTestoNumerico(core::Dec valore, int larghezza, int decimali, char* testo) {
    decimali = std::clamp(decimali, 0, MASSIMI_DECIMALI);
    std::string t = formatta(valore, decimali);
    bool entra = true;
    if (larghezza <= 0) {
        larghezza = std::min<int>(static_cast<int>(t.size()), MASSIMA_LARGHEZZA_NATURALE);
    }
    if (static_cast<int>(t.size()) > larghezza) {
        entra = false;
        // The largest magnitude of that width: all nines in the whole and decimal places.
        int segno = valore.segno() < 0 ? 1 : 0;
        // The places left for whole digits once sign, point and decimals are taken. For 123456.5
        // in nine characters with three decimals that is 9 - 0 - 4 = 5, giving "99999.999"; a
        // negative value has four, giving "-9999.999".
        int interi = larghezza - segno - (decimali > 0 ? decimali + 1 : 0);
        // Without room for one whole digit no number can be shown: width 4 with three decimals
        // gives "****".
        if (interi < 1) {
            t.assign(static_cast<size_t>(larghezza), '*');
        } else {
            t.clear();
            if (segno) t += '-';
            t.append(static_cast<size_t>(interi), '9');
            if (decimali > 0) {
                t += '.';
                t.append(static_cast<size_t>(decimali), '9');
            }
        }
    }
    std::memset(testo, ' ', static_cast<size_t>(larghezza));
    // By now the text is no longer than the width, so the start position cannot be negative.
    std::memcpy(testo + (larghezza - static_cast<int>(t.size())), t.data(), t.size());
    testo[larghezza] = '\0';
    return entra;
}

std::optional<core::Dec> leggiTestoNumerico(const char* testo, int larghezza) {
    std::string numero;
    bool punto = false, cifre = false;
    int contati = 0;
    size_t i = 0;
    auto disponibile = [&]() {
        return testo[i] != '\0' && (larghezza <= 0 || contati < larghezza);
    };
    auto prendi = [&]() {
        ++contati;
        return testo[i++];
    };
    while (disponibile() && (testo[i] == ' ' || testo[i] == '\t'))
        prendi();
    // Text or width ran out among the blanks: this is the blank text that counts as zero, unlike a
    // lone sign, which is refused below.
    if (!disponibile()) return core::Dec{};
    if (disponibile() && (testo[i] == '+' || testo[i] == '-')) numero += prendi();
    while (disponibile()) {
        char c = testo[i];
        // The first point or comma is taken and a second ends the number, so "1.234,5" is read as
        // 1.234. Width 3 still reads all of "12,5", because the comma is not counted.
        if ((c == '.' || c == ',') && !punto) {
            // The decimal point does not count against the width.
            punto = true;
            numero += '.';
            ++i;
            continue;
        }
        if (c < '0' || c > '9') break;
        cifre = true;
        numero += prendi();
    }
    if (!cifre) return std::nullopt;
    return core::Dec::daTesto(numero);
}

}  // namespace kal::base
