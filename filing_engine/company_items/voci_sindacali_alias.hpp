#pragma once
// The union work archive "sind_tmp" under the names the company declaration's union step calls
// it by.

#include "filing_engine/exemptions/esoneri_archivi.hpp"

namespace kal::filing {

// A new, empty "sind_tmp" in the "HOME" folder before each month of the union step.
inline void sbCreaSindTmp() {
    fnCreaArchivioSindTmp();
}

// The detail of one worker and its group's count and flag.
inline int fnScriviSindTmp(char* record) {
    return fnAccodaSindTmp(record);
}

}  // namespace kal::filing
