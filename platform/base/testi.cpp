#include "platform/base/testi.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/messaggi.hpp"
#include "platform/base/testo_numerico.hpp"

namespace kal::base {

namespace {

std::string_view senzaBianchi(const char* t, int n) {
    if (t == nullptr || n <= 0) return {};
    std::string_view v(t, strnlen(t, static_cast<size_t>(n)));
    size_t inizio = v.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    size_t fine = v.find_last_not_of(' ');
    return v.substr(inizio, fine - inizio + 1);
}

unsigned char maiuscola1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    // Latin-1 letters: U+00E0..U+00FE map 0x20 lower, except the division sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    switch (c) {
        case 0x9A:
            return 0x8A;  // s caron
        case 0x9C:
            return 0x8C;  // oe
        case 0x9E:
            return 0x8E;  // z caron
        case 0xFF:
            return 0x9F;  // y diaeresis
        default:
            return c;
    }
}

// "-1234567.5" with separators: "-1.234.567,5".
std::string conSeparatori(const std::string& numero, bool migliaia) {
    size_t inizio = numero[0] == '-' ? 1 : 0;
    size_t punto = numero.find('.');
    std::string interi =
        numero.substr(inizio, (punto == std::string::npos ? numero.size() : punto) - inizio);
    std::string r = inizio ? "-" : "";
    for (size_t i = 0; i < interi.size(); ++i) {
        if (migliaia && i > 0 && (interi.size() - i) % 3 == 0) r += '.';
        r += interi[i];
    }
    if (punto != std::string::npos) r += ',' + numero.substr(punto + 1);
    return r;
}

}  // namespace

int FieldCat(const char* a, int la, const char* b, int lb, char* out, int lo) {
    if (out == nullptr || lo <= 0) return 0;
    std::string_view x = senzaBianchi(a, la), y = senzaBianchi(b, lb);
    std::string unito(x);
    if (!x.empty() && !y.empty()) unito += ' ';
    unito += y;
    size_t n = std::min(unito.size(), static_cast<size_t>(lo));
    std::memcpy(out, unito.data(), n);
    std::memset(out + n, ' ', static_cast<size_t>(lo) - n);
    return 0;
}

int strconv(char* testo, int offset, int lunghezza, int modo) {
    if (testo == nullptr || offset < 0 || lunghezza < 0 || modo != 1) {
        segnalaDiagnostica("strconv: modo " + std::to_string(modo) + " non previsto");
        return -1;
    }
    auto p = reinterpret_cast<unsigned char*>(testo + offset);
    for (int i = 0; i < lunghezza; ++i)
        p[i] = maiuscola1252(p[i]);
    return 0;
}

int FormatStr(char* testo, int modo, int larghezza, int decimali) {
    if (testo == nullptr || (modo != 5 && modo != 105)) {
        segnalaDiagnostica("FormatStr: modo " + std::to_string(modo) + " non previsto");
        return -1;
    }
    std::optional<core::Dec> v = leggiTestoNumerico(testo, 0);
    if (!v) return -1;
    size_t lunghezza = std::strlen(testo);
    decimali = std::clamp(decimali, 0, core::Dec::DECIMALI);
    std::string numero = v->testo(decimali);
    std::string forma = conSeparatori(numero, true);
    if (forma.size() > lunghezza) forma = conSeparatori(numero, false);
    if (forma.size() > lunghezza) return 1;
    std::memset(testo, ' ', lunghezza - forma.size());
    std::memcpy(testo + (lunghezza - forma.size()), forma.data(), forma.size());
    return 0;
}

}  // namespace kal::base
