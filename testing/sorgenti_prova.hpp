#pragma once
// The source tree the tests read their shipped files from (maps, schemas, expected outputs).

#include <cstdlib>
#include <filesystem>

namespace kal::testing {

// The source tree as the test runner names it (KAL_ORIGINE_SORGENTI); the current folder when
// it names none.
inline std::filesystem::path origineSorgenti() {
    const char* origine = std::getenv("KAL_ORIGINE_SORGENTI");
    return origine != nullptr ? origine : ".";
}

}  // namespace kal::testing
