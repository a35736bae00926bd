#pragma once
// The entertainment workers' company records under the name the monthly computation's company
// step calls them by.

#include "filing_engine/declarants/dettagli_enpals.hpp"

namespace kal::filing {

// The company's entertainment records of the period, from the positions of `percorsoPosizioni`
// (area 1 "pag", 2 "sub", 0 the labour area's "posenp"). 1 on failure.
inline int fnAteleEnpals(const char* parametri, const char* recordAzienda,
                         const char* percorsoPosizioni, int area) {
    return fnAggiornaAteleEnpals(parametri, recordAzienda, percorsoPosizioni, area);
}

}  // namespace kal::filing
