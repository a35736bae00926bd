/*
 * Answers 1 unless the declaration is for April 2022 and the company record holds 'S' at 1188; a
 * null argument also gives 1.
 */
#include "filing_engine/company/riduzione_ivs_rinviata.hpp"

#include "filing_engine/archives/parametri_denuncia.hpp"

namespace kal::filing {

namespace {
constexpr int AZ_RINVIO_APRILE_2022 = 1188;
}  // namespace

int fnRiduzioneIVSNonRinviata(const char* parametri, const char* recordAzienda) {
    if (parametri == nullptr || recordAzienda == nullptr) return 1;
    const bool aprile2022 = annoParametri(parametri) == 2022 && meseParametri(parametri) == 4;
    return aprile2022 && recordAzienda[AZ_RINVIO_APRILE_2022] == 'S' ? 0 : 1;
}

}  // namespace kal::filing
