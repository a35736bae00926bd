#include "filing_engine/employees/voci_contratto_data.hpp"

#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

// The qualification's keys of the dated contract records.
constexpr int QU_CHIAVE_1 = 1943;
constexpr int QU_CHIAVE_2 = 1315;
// Dated contract record: 17 pay elements, 8 bytes apart, and their flags ('S' = summed).
constexpr int EC_IMPORTI = 62;
constexpr int EC_PASSO_IMPORTI = 8;
constexpr int EC_FLAG = 233;
constexpr int NUMERO_ELEMENTI = 17;

}  // namespace

void sbSommaVociContrattoAllaData(const char* busta, const char* qualifica, char* importo) {
    core::Dec somma;
    const char genere = busta[bu::BU_GENERE.offset];
    int offsetData = -1;
    if (genere == 'A' || genere == 'B') offsetData = bu::BU_DATA.offset;
    if (genere == 'L' || genere == 'C' || genere == 'I') offsetData = bu::BU_DATA_CIL.offset;
    if (offsetData >= 0) {
        std::vector<char> elemento(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, 0);
        if (labor::files::fnLAVTrovaDecorrenzaW32(campi::intero(qualifica, QU_CHIAVE_1),
                                                  campi::intero(qualifica, QU_CHIAVE_2),
                                                  busta + offsetData, elemento.data()) >= 0)
            for (int k = 0; k < NUMERO_ELEMENTI; ++k)
                if (elemento[static_cast<std::size_t>(EC_FLAG + k)] == 'S')
                    somma += campi::decimale(elemento.data(), EC_IMPORTI + EC_PASSO_IMPORTI * k);
    }
    campi::salvaDecimale(importo, 0, somma);
}

}  // namespace kal::filing
