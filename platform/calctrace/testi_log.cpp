/*
 * Formats the log's texts: printf-style descriptions in malloc'd memory, labels cut to a fixed
 * buffer, and decimals in Italian notation. A block from asprintf goes back through afree, which
 * also forgets its handle. The amount functions first work out how many decimals to show, then
 * leave the writing to the core decimal routines.
 */
#include "platform/calctrace/testi_log.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/core/testo_decimale.hpp"

namespace kal::calclog {

int asprintf(char** testo, const char* formato, ...) {
    if (testo == nullptr) return -1;
    *testo = nullptr;
    if (formato == nullptr) return -1;
    va_list args;
    va_start(args, formato);
    // Measuring uses up an argument list, so it runs on a copy and args is still unread for the
    // writing pass.
    va_list copia;
    va_copy(copia, args);
    const int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    if (n < 0) {
        va_end(args);
        return -1;
    }
    char* t = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
    if (t == nullptr) {
        va_end(args);
        return -1;
    }
    std::vsnprintf(t, static_cast<size_t>(n) + 1, formato, args);
    va_end(args);
    *testo = t;
    return n;
}

void afree(char** testo) {
    if (testo == nullptr || *testo == nullptr) return;
    // A descriptor may still hold the text's handle: forget it before the address is reused.
    dimenticaTesto(*testo);
    std::free(*testo);
    *testo = nullptr;
}

int astrcpy(char* buffer, const char* testo) {
    if (buffer == nullptr) return 0;
    if (testo == nullptr) testo = "";
    // One byte is kept for the terminator: a 300-character label is cut to 255, which is also the
    // result.
    const size_t n = strnlen(testo, LUNGHEZZA_DESCRIZIONE_LOG - 1);
    std::memcpy(buffer, testo, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

std::string testoItaliano(core::Dec valore, int decimali) {
    return core::testoDecimale(valore, decimali, ',', '.');
}

namespace {

// The decimals an amount of the log shows: trailing zeros of the five go, down to the second.
template <typename T>
int decimaliMostrati(T scalato) {
    // 1234.50 is held as 123450000, which divides by 10, 100 and 1000, so two decimals are left;
    // 1.2345 is 123450, which fails at 100 and keeps four.
    int decimali = core::Dec::DECIMALI;
    T passo = 10;
    while (decimali > 2 && scalato % passo == 0) {
        --decimali;
        passo *= 10;
    }
    return decimali;
}

int decimaliImporto(core::Dec valore) {
    // Amounts fit 64 bits but for rare ones, whose remainders are taken in 128.
    const core::Dec::Grezzo v = valore.scalato();
    if (v >= INT64_MIN && v <= INT64_MAX) return decimaliMostrati(static_cast<int64_t>(v));
    return decimaliMostrati(v);
}

}  // namespace

std::string testoImporto(core::Dec valore) {
    return testoItaliano(valore, decimaliImporto(valore));
}

void aggiungiImporto(std::string& testo, core::Dec valore) {
    core::aggiungiDecimale(testo, valore, decimaliImporto(valore), ',', '.');
}

int buf72Str(char* testo, const char* decimale, int larghezza, int decimali) {
    if (testo == nullptr || decimale == nullptr) return -1;
    if (decimali < 0 || decimali > core::Dec::DECIMALI || larghezza < 0) return -1;
    const std::string t = testoItaliano(core::Dec::carica(decimale, 7), decimali);
    // The width only pads: 1.234,56 in 10 characters gets two leading blanks, while a longer text
    // runs past the width.
    std::snprintf(testo, static_cast<size_t>(std::max<int>(larghezza, 31)) + 1, "%*s", larghezza,
                  t.c_str());
    return 0;
}

}  // namespace kal::calclog
