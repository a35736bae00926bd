#pragma once
// Rows of the public-sector code tables ("tabdma") and of the ATECO 2007 activity codes
// ("coef07") for the fixtures.

#include <string>
#include <string_view>

#include "platform/descriptors/base/coef07.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::testing {

// A row of record type `tipo` ("C" a fund, "D" a cessation code, "P" a plan kind, ...) with its
// numeric code, the management of a fund ("1" ... "5", blank for the other types) and its
// description.
inline std::string rigaTabDma(std::string_view tipo, int codice, std::string_view gestione,
                              std::string_view descrizione) {
    return CostruttoreRecord(pds::tabdma::tracciato)
        .testo("TBDMA_TREC", tipo)
        .intero("TBDMA_CODICE", codice)
        .testo("TBDMA_FLAGTIPO", gestione)
        .testo("TBDMA_DESCR", descrizione)
        .dati();
}

// An activity code of "coef07".
inline std::string codiceAteco(std::string_view codice) {
    return CostruttoreRecord(pds::coef07::tracciato).testo("COEF07_CODICE", codice).dati();
}

}  // namespace kal::testing
