/*
 * Combines the worker lookup with the company's reduction setting, and reads the company only when
 * the worker was found.
 */
#include "filing_engine/employees/lavoratore_dma_riduzione.hpp"

#include "filing_engine/employees/azienda_dma.hpp"
#include "filing_engine/employees/lavoratore_dma.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"

namespace kal::filing {

int fnLavoratoreDmaConRiduzione(int azienda, const char* lavoratore) {
    // Null and 0 ask only for existence, with no copy of the record.
    if (fnEsisteLavoratoreDmaDip(azienda, lavoratore, nullptr, 0) != 1) return 0;
    char ditta[pds::dmaditte::tracciato.lunghezza] = {};
    // A company record that cannot be read counts as no reduction.
    if (fnLeggiAziendaDma(azienda, ditta, sizeof ditta, 0) != 0) return 0;
    return *pds::posto(ditta, pds::dmaditte::DT_RIDUZIONE) == 'S' ? 1 : 0;
}

}  // namespace kal::filing
