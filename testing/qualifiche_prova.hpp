#pragma once
// Qualifications of the qualification table ("tabqu", kind '2') for the fixtures.

#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::testing {

// A qualification with its code (TQ_CODICE), its type (TQ_70: "A3" an apprentice, "I1" a clerk,
// ...) and its class (TQ_CLASSE: "IM", "OP", ...); every other byte zero.
inline std::string qualifica(int codice, const char* tipo, const char* classe) {
    namespace tq = pds::tabqu;
    std::string r(static_cast<std::size_t>(tq::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), tq::TQ_TIPO, '2');
    pds::setIntero(r.data(), tq::TQ_CODICE, codice);
    pds::setTesto(r.data(), tq::TQ_70, tipo);
    pds::setTesto(r.data(), tq::TQ_CLASSE, classe);
    return r;
}

}  // namespace kal::testing
