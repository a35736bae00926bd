/*
 * Merges one array of section flags into the worker and pay records, writing each flag to two
 * parallel areas of its record.
 */
#include "filing_engine/declarants/archivi_dma.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

namespace {

constexpr int INDICATORI_LAVORATORE = 40;
constexpr int INDICATORI = 190;

// Makes repeated calls cumulative: "S" is final, while any other value is replaced by the newest
// flag.
void riporta(char* destinazione, char valore) {
    if (*destinazione != 'S') *destinazione = valore;
}

}  // namespace

void sbRiportaIndicatoriSezioni(const char* indicatori, char* recordLavoratore,
                                char* recordRetributivo) {
    if (indicatori == nullptr) return;
    if (recordLavoratore != nullptr)
        for (int i = 0; i < INDICATORI_LAVORATORE; ++i) {
            riporta(pds::posto(recordLavoratore, pds::mtele::MT_INDICATORI_SEZIONE, i),
                    indicatori[i]);
            riporta(pds::posto(recordLavoratore, pds::mtele::MT_INDICATORI_SEZIONE_2, i),
                    indicatori[i]);
        }
    if (recordRetributivo != nullptr)
        for (int i = INDICATORI_LAVORATORE; i < INDICATORI; ++i) {
            // The pay record's areas count from zero, so flag 40 goes to element 0 and flag 189 to
            // element 149.
            const int j = i - INDICATORI_LAVORATORE;
            riporta(pds::posto(recordRetributivo, pds::tele_r::TR_INDICATORI_SEZIONE, j),
                    indicatori[i]);
            riporta(pds::posto(recordRetributivo, pds::tele_r::TR_INDICATORI_SEZIONE_2, j),
                    indicatori[i]);
        }
}

}  // namespace kal::filing
