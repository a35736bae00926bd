#pragma once
// What the targets of the imports, the XML readers and the date and amount parsers share: a
// private work folder for the process, and the bytes of an input written there as a file, for the
// readers that take a path.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace kal::fuzz {

// A folder of this process under the system's temporary folder, made once and removed when the
// process ends normally.
inline const std::filesystem::path& cartellaLavoro(std::string_view bersaglio) {
    static const std::filesystem::path cartella = [bersaglio] {
        auto c = std::filesystem::temp_directory_path() /
                 ("kal_fuzz_" + std::string(bersaglio) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(c);
        return c;
    }();
    static const bool pulizia = [] {
        return std::atexit([] {
                   std::error_code e;
                   std::filesystem::remove_all(cartella, e);
               }) == 0;
    }();
    (void)pulizia;
    return cartella;
}

inline void scriviFile(const std::filesystem::path& percorso, const uint8_t* dati,
                       std::size_t dimensione) {
    std::ofstream out(percorso, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
}

inline std::string leggiFile(const std::filesystem::path& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kal::fuzz
