#include "platform/calctrace/testi_log.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/calctrace/log_calcoli_arg.hpp"

namespace kal::calclog {

int asprintf(char** testo, const char* formato, ...) {
    if (testo == nullptr) return -1;
    *testo = nullptr;
    if (formato == nullptr) return -1;
    va_list args;
    va_start(args, formato);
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
    const size_t n = strnlen(testo, LUNGHEZZA_DESCRIZIONE_LOG - 1);
    std::memcpy(buffer, testo, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

std::string testoItaliano(core::Dec valore, int decimali) {
    const std::string t = valore.testo(decimali);  // "-1234.56"
    const bool negativo = !t.empty() && t[0] == '-';
    const size_t inizio = negativo ? 1 : 0;
    const size_t punto = t.find('.');
    const size_t fineIntero = punto == std::string::npos ? t.size() : punto;
    std::string r = negativo ? "-" : "";
    for (size_t i = inizio; i < fineIntero; ++i) {
        r += t[i];
        const size_t restanti = fineIntero - i - 1;
        if (restanti > 0 && restanti % 3 == 0) r += '.';
    }
    if (punto != std::string::npos) r += ',' + t.substr(punto + 1);
    return r;
}

std::string testoImporto(core::Dec valore) {
    int decimali = core::Dec::DECIMALI;
    while (decimali > 2 && valore.arrotondato(decimali - 1) == valore)
        --decimali;
    return testoItaliano(valore, decimali);
}

int buf72Str(char* testo, const char* decimale, int larghezza, int decimali) {
    if (testo == nullptr || decimale == nullptr) return -1;
    if (decimali < 0 || decimali > core::Dec::DECIMALI || larghezza < 0) return -1;
    const std::string t = testoItaliano(core::Dec::carica(decimale, 7), decimali);
    std::snprintf(testo, static_cast<size_t>(std::max<int>(larghezza, 31)) + 1, "%*s", larghezza,
                  t.c_str());
    return 0;
}

}  // namespace kal::calclog
