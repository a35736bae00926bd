/*
 * Tests one company flag against the declaration period and answers 0 for a single month, April
 * 2022; in other periods the flag has no effect and the answer is 1.
 */
#include "filing_engine/employees/riduzione_ivs_rinviata.hpp"

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

int fnRiduzioneIVSNonRinviata(const char* parametri, const char* recordAzienda) {
    // Null parameters also give 1, so nothing is put off without a period to test.
    if (parametri == nullptr || recordAzienda == nullptr) return 1;
    const bool aprile2022 = annoParametri(parametri) == 2022 && meseParametri(parametri) == 4;
    return aprile2022 && *pds::posto(recordAzienda, pds::ditte::DT_OPZIONE_APRILE_2022) == 'S' ? 0
                                                                                               : 1;
}

}  // namespace kal::filing
