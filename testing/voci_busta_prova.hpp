#pragma once
// The pay-item record ('C', cbuste) of a test payslip: a record of zero bytes carrying the
// payslip's key (year, employee, month, kind, number), to which a test adds its items.

#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"

namespace kal::testing {

inline std::string vociDellaBusta(const std::string& busta) {
    namespace bu = pds::buste;
    namespace cb = pds::cbuste;
    std::string c(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    pds::setTesto(c.data(), cb::CB_TIPO, "C");
    pds::setIntero(c.data(), cb::CB_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
    pds::setIntero(c.data(), cb::CB_DIPENDENTE, pds::intero(busta.data(), bu::BU_DIPENDENTE));
    pds::setIntero(c.data(), cb::CB_MESE, pds::intero(busta.data(), bu::BU_MESE));
    pds::setIntero(c.data(), cb::CB_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
    pds::setTesto(c.data(), cb::CB_GENERE, pds::testo(busta.data(), bu::BU_GENERE));
    return c;
}

}  // namespace kal::testing
