#pragma once
// Codes of the DM10 code table ("codm10") for the desk's fixtures: a blank record carrying the
// code (CDM_CODICE) and the section of the declaration it maps to (CDM_SEZIONE).

#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/codm10.hpp"

namespace kal::testing {

inline std::string codiceDM10(const char* codice, int sezione) {
    namespace cdm = pds::codm10;
    std::string r(static_cast<std::size_t>(cdm::tracciato.lunghezza), ' ');
    pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
    pds::setIntero(r.data(), cdm::CDM_SEZIONE, sezione);
    return r;
}

}  // namespace kal::testing
