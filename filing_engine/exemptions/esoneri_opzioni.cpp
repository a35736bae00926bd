/*
 * Answers yes or no from the supplementary data or from a two-character type. Both options share
 * one test and differ in the flag they pass to it.
 */
#include "filing_engine/exemptions/esoneri_opzioni.hpp"

#include <cstdint>
#include <cstring>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {

int opzione(const char* datiSupplementari, const pds::Campo& flag) {
    if (datiSupplementari == nullptr) return 0;
    const int32_t assunzione = pds::data(datiSupplementari, pds::dipa::DA_DATA_ASSUNZIONE);
    // The hiring year decides before type and flag are read: a worker hired in 2016 gets 1 even
    // with a blank flag, while one hired in 2017 with type 32 gets 0 despite an 'S'.
    if (assunzione > 0) {
        const int anno = core::dataDaNumero(assunzione).anno;
        if (anno == 2015 || anno == 2016) return 1;
    }
    const int tipo = pds::intero(datiSupplementari, pds::dipa::DA_TIPO_ESONERO);
    return tipo >= 1 && tipo <= 31 && pds::inizia(datiSupplementari, flag, "S") ? 1 : 0;
}

}  // namespace

int fnIsEsoneroAssunzioneOpzione1(const char* datiSupplementari) {
    return opzione(datiSupplementari, pds::dipa::DA_OPZIONE_ESONERO_1);
}

int fnIsEsoneroAssunzioneOpzione2(const char* datiSupplementari) {
    return opzione(datiSupplementari, pds::dipa::DA_OPZIONE_ESONERO_2);
}

int fnIsTipoContribuzione55(const char* tipoContribuzione) {
    // Two bytes are compared, so the field needs no terminator.
    return tipoContribuzione != nullptr && std::memcmp(tipoContribuzione, "55", 2) == 0 ? 1 : 0;
}

}  // namespace kal::filing
