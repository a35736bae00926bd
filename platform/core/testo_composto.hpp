#pragma once
// A short text (an archive's path, a code) composed into the caller's fixed buffer: the engines
// compose dozens of them a payslip, so the format is compiled with the call (FMT_COMPILE) and the
// text is cut to the buffer as the C library's formatted print cuts it.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include <fmt/compile.h>
#include <fmt/format.h>

namespace kal::core {

// Writes the text of `formato` with `valori` into `testo`, `dimensione` bytes long (at least 1):
// at most dimensione - 1 characters, then a NUL.
template <typename Formato, typename... Valori>
void componiTesto(char* testo, std::size_t dimensione, const Formato& formato,
                  const Valori&... valori) {
    fmt::memory_buffer composto;
    fmt::format_to(std::back_inserter(composto), formato, valori...);
    const std::size_t n = std::min(composto.size(), dimensione - 1);
    std::memcpy(testo, composto.data(), n);
    testo[n] = '\0';
}

}  // namespace kal::core
