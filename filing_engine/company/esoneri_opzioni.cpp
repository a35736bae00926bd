/*
 * Answers yes or no questions about a worker's hiring exemption from the supplementary data. Both
 * options share one rule and differ only in the flag byte they read.
 */
#include "filing_engine/company/esoneri_opzioni.hpp"

#include <cstdint>
#include <cstring>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {

constexpr int SUP_DATA_ASSUNZIONE = pds::dipa::DA_DATA_ASSUNZIONE.offset;
constexpr int SUP_TIPO_ESONERO = pds::dipa::DA_TIPO_ESONERO.offset;
constexpr int SUP_OPZIONE_1 = 1378;
constexpr int SUP_OPZIONE_2 = 1379;

int opzione(const char* datiSupplementari, int offsetFlag) {
    if (datiSupplementari == nullptr) return 0;
    const int32_t assunzione = core::caricaInt32(datiSupplementari + SUP_DATA_ASSUNZIONE);
    if (assunzione > 0) {
        const int anno = core::dataDaNumero(assunzione).anno;
        // A hiring in 2015 or 2016 grants either option without looking at the kind or the flag.
        if (anno == 2015 || anno == 2016) return 1;
    }
    const int tipo = core::caricaInt16(datiSupplementari + SUP_TIPO_ESONERO);
    // For other years the kind must lie between 1 and 31 and the flag must be 'S': kind 31 with
    // 'S' gives 1, kind 32 gives 0.
    return tipo >= 1 && tipo <= 31 && datiSupplementari[offsetFlag] == 'S' ? 1 : 0;
}

}  // namespace

int fnIsEsoneroAssunzioneOpzione1(const char* datiSupplementari) {
    return opzione(datiSupplementari, SUP_OPZIONE_1);
}

int fnIsEsoneroAssunzioneOpzione2(const char* datiSupplementari) {
    return opzione(datiSupplementari, SUP_OPZIONE_2);
}

int fnIsTipoContribuzione55(const char* tipoContribuzione) {
    return tipoContribuzione != nullptr && std::memcmp(tipoContribuzione, "55", 2) == 0 ? 1 : 0;
}

}  // namespace kal::filing
