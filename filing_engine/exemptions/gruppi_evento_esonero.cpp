#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"

#include <algorithm>
#include <cstring>

#include "filing_engine/archives/gruppi_evento.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
constexpr int TR_GRUPPI_11_12 = 2168;
constexpr int TR2_GRUPPI_11_12 = 351;
constexpr int LUNGHEZZA_GRUPPI_11_12 = 12 * LD;

void aggiungi(char* totale, const char* teleR, int offset) {
    if (totale == nullptr || offset < 0) return;
    (Dec::carica(totale, LD) + Dec::carica(teleR + offset, LD)).salva(totale, LD);
}

}  // namespace

void sbCopiaGruppiEvento11_12Da(const char* teleR, char* teleR2) {
    if (teleR == nullptr || teleR2 == nullptr) return;
    std::memcpy(teleR2 + TR2_GRUPPI_11_12, teleR + TR_GRUPPI_11_12, LUNGHEZZA_GRUPPI_11_12);
}

void sbCopiaGruppiEvento11_12In(char* teleR, const char* teleR2) {
    if (teleR == nullptr || teleR2 == nullptr) return;
    std::memcpy(teleR + TR_GRUPPI_11_12, teleR2 + TR2_GRUPPI_11_12, LUNGHEZZA_GRUPPI_11_12);
}

int fnSommaGruppiEvento(const char* teleR, int n, char* totale1, char* totale2, char* totale3,
                        char* totale4, char* quinto) {
    if (teleR == nullptr || n < 1) return 0;
    const int ultimo = std::min(n, 12);
    for (int g = 1; g <= ultimo; ++g) {
        aggiungi(totale1, teleR, fnOffsetImportoEvento1(g));
        aggiungi(totale2, teleR, fnOffsetImportoEvento2(g));
        aggiungi(totale3, teleR, fnOffsetImportoEvento3(g));
        aggiungi(totale4, teleR, fnOffsetImportoEvento4(g));
    }
    if (quinto != nullptr) std::memcpy(quinto, teleR + fnOffsetImportoEvento5(ultimo), LD);
    return n;
}

}  // namespace kal::filing
