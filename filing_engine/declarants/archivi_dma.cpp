#include "filing_engine/declarants/archivi_dma.hpp"

namespace kal::filing {

namespace {

constexpr int INDICATORI_LAVORATORE = 40;
constexpr int INDICATORI = 190;
// The two copies of the flags in each record.
constexpr int LAVORATORE_PRIMA_COPIA = 86;
constexpr int LAVORATORE_SECONDA_COPIA = 217;
constexpr int RETRIBUTIVO_PRIMA_COPIA = 961;     // + flag number: 1001 for flag 40
constexpr int RETRIBUTIVO_SECONDA_COPIA = 1111;  // 1151 for flag 40

void riporta(char* destinazione, char valore) {
    if (*destinazione != 'S') *destinazione = valore;
}

}  // namespace

void sbRiportaIndicatoriSezioni(const char* indicatori, char* recordLavoratore,
                                char* recordRetributivo) {
    if (indicatori == nullptr) return;
    if (recordLavoratore != nullptr)
        for (int i = 0; i < INDICATORI_LAVORATORE; ++i) {
            riporta(recordLavoratore + LAVORATORE_PRIMA_COPIA + i, indicatori[i]);
            riporta(recordLavoratore + LAVORATORE_SECONDA_COPIA + i, indicatori[i]);
        }
    if (recordRetributivo != nullptr)
        for (int i = INDICATORI_LAVORATORE; i < INDICATORI; ++i) {
            riporta(recordRetributivo + RETRIBUTIVO_PRIMA_COPIA + i, indicatori[i]);
            riporta(recordRetributivo + RETRIBUTIVO_SECONDA_COPIA + i, indicatori[i]);
        }
}

}  // namespace kal::filing
