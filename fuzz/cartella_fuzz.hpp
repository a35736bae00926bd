#pragma once
// The private folder of a fuzz target's process under the temporary folder
// ("kal_fuzz_<name>_<pid>"), made at the first call and removed when the process ends.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kal_fuzz {

inline const std::filesystem::path& cartellaPrivata(const char* nome) {
    // Never destroyed: the removal at the end of the process still reads it.
    static const std::filesystem::path* const cartella = [nome] {
        auto* c = new std::filesystem::path(
            std::filesystem::temp_directory_path() /
            ("kal_fuzz_" + std::string(nome) + "_" + std::to_string(::getpid())));
        std::error_code e;
        std::filesystem::remove_all(*c, e);
        std::filesystem::create_directories(*c);
        std::atexit([] {
            std::error_code errore;
            std::filesystem::remove_all(*cartella, errore);
        });
        return c;
    }();
    return *cartella;
}

[[noreturn]] inline void fallisci(const char* perche) {
    std::fprintf(stderr, "fuzz: %s\n", perche);
    std::abort();
}

}  // namespace kal_fuzz
