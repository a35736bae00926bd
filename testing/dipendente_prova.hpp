#pragma once
// Records of an employee's archives (master, numeric card, supplementary and C data: each starts
// with the master's key) for the fixtures.

#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/record.hpp"

namespace kal::testing {

// The empty record of layout `tracciato` keyed by its kind letter (DIP_TIPO), the employee
// (DIP_NUMERO) and the year (DIP_ANNO).
inline std::string recordDipendente(const pds::Tracciato& tracciato, char lettera, int dipendente,
                                    int anno) {
    namespace di = pds::dip;
    std::string r = pds::Record(tracciato).immagine();
    pds::setLettera(r.data(), di::DIP_TIPO, lettera);
    pds::setIntero(r.data(), di::DIP_NUMERO, dipendente);
    pds::setIntero(r.data(), di::DIP_ANNO, anno);
    return r;
}

}  // namespace kal::testing
