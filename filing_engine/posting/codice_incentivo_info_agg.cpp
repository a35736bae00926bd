#include "filing_engine/posting/codice_incentivo_info_agg.hpp"

#include <cstring>

namespace kal::filing {

namespace {

constexpr const char* CODICI_INFO_AGG[] = {"RIOC", "DOVI", "INDO", "ED23", "DESU", "TURI",
                                           "EG48", "EG36", "ESCA", "RDCM", "ESWB", "GI48",
                                           "GI36", "ELAM", "NC23", "NE23"};

}  // namespace

int fnIsCodiceIncentivoInfoAgg(const char* codice) {
    if (codice == nullptr) return 0;
    for (const char* c : CODICI_INFO_AGG)
        if (std::strncmp(codice, c, 4) == 0) return 1;
    return 0;
}

}  // namespace kal::filing
