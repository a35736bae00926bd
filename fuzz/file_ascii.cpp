// The fixed-width declaration file of the import: any bytes are read line by line into senders,
// companies and workers, or refused line by line, never a crash; what is kept keeps its layout.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "filing_desk/tests/verifica_file_ascii.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string_view contenuto(reinterpret_cast<const char*>(dati), dimensione);
    if (!kal::desk::testing::difettoLetturaFileAscii(contenuto).empty()) std::abort();
    return 0;
}
