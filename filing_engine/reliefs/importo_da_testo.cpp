/*
 * Scans forward to the first digit or comma, rewrites the number with a decimal point and no
 * thousands points, and stores it with its count of decimals.
 */
#include "filing_engine/reliefs/importo_da_testo.hpp"

#include <cstring>
#include <string>

#include "filing_engine/archives/campi_record.hpp"
#include "platform/base/campi.hpp"

namespace kal::filing {

namespace {
constexpr int TIPO_DECIMALE = 5;
constexpr int LUNGHEZZA_IMPORTO = 7;
// Characters of the number's text that the field store reads.
constexpr int LARGHEZZA_TESTO = 12;

bool cifra(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

int fnLeggiImportoDaTesto(const char* testo, char* importo, int posizione) {
    if (importo == nullptr) return -1;
    // Done before the other checks, so each later -1 leaves a zero amount.
    campi::salvaDecimale(importo, 0, core::Dec());
    if (testo == nullptr) return -1;
    const int lunghezza = static_cast<int>(std::strlen(testo));
    // The position itself is excluded: 4 starts at offset 5, while a negative value starts at 0.
    int i = posizione < 0 ? 0 : posizione + 1;
    while (i < lunghezza && !cifra(testo[i]) && testo[i] != ',')
        ++i;
    if (i >= lunghezza) return -1;
    const int inizio = i;
    std::string numero;
    int decimali = 0;
    bool virgola = false;
    for (; i < lunghezza; ++i) {
        // "1.234,56" becomes "1234.56" with `decimali` 2; a second comma ends the number.
        const char c = testo[i];
        if (cifra(c)) {
            numero += c;
            if (virgola) ++decimali;
        } else if (c == ',' && !virgola) {
            virgola = true;
            numero += '.';
        } else if (c != '.' || numero.empty()) {
            break;
        }
    }
    // A comma with no digits around it counts as zero.
    if (numero == ".") numero = "0";
    base::cfstore(numero.c_str(), importo, 0, LUNGHEZZA_IMPORTO, TIPO_DECIMALE, LARGHEZZA_TESTO,
                  decimali);
    return inizio;
}

}  // namespace kal::filing
