#include "filing_engine/posting/codice_busta_ottobre_2022.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"

namespace kal::filing {

namespace {
constexpr int NUMERO_VOCI = 40;
}  // namespace

int fnCodicePresenteInBustaDaOttobre2022(const char* busta, const char* causali, int voce) {
    namespace bu = pds::buste;
    if (busta == nullptr || causali == nullptr || voce == 0) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (anno < 2022 || (anno == 2022 && mese < 10)) return 0;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') return 0;
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = core::caricaInt16(pds::posto(causali, pds::cbuste::CB_CODICE) + 2 * i);
        if (codice == 0) break;
        if (codice == voce) return 1;
    }
    return 0;
}

}  // namespace kal::filing
