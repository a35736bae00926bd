/*
 * Replaces a code in place, stopping at the first match, so a duplicate in a later cell keeps its
 * old value.
 */
#include "filing_engine/calendar/tabella_codici.hpp"

#include <cstring>

namespace kal::filing {

namespace {
constexpr int LUNGHEZZA_CODICE = 3;
}  // namespace

int fnSostituisciCodiceTabella(char* tabella, int celle, const char* codice, const char* nuovo) {
    for (int i = 0; i < celle; ++i) {
        char* cella = tabella + i * LUNGHEZZA_CELLA_CODICE;
        // Compares the code alone, ignoring the cell's fourth byte.
        if (std::memcmp(cella, codice, LUNGHEZZA_CODICE) != 0) continue;
        std::memcpy(cella, nuovo, LUNGHEZZA_CODICE);
        cella[LUNGHEZZA_CODICE] = '\0';
        return 1;
    }
    return 0;
}

}  // namespace kal::filing
