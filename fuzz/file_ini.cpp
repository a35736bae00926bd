// Settings files ("kal.ini" and the like) as the product reads them: any bytes are read without a
// crash, a value written into what was read is found again after a save and a new read, and the
// lines the write did not touch stay readable.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/file_ini.hpp"

namespace {

std::filesystem::path cartellaLavoro() {
    static const std::filesystem::path cartella = [] {
        auto c =
            std::filesystem::temp_directory_path() / ("kal_fuzz_ini_" + std::to_string(::getpid()));
        std::filesystem::create_directories(c);
        return c;
    }();
    return cartella;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto letto = cartellaLavoro() / "letto.ini";
    const auto salvato = cartellaLavoro() / "salvato.ini";
    {
        std::ofstream out(letto, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
    }
    kal::os::FileIni ini;
    ini.Carica(letto.string());
    const auto prima = ini.Leggi("LAV\\Settings", "Radice");
    (void)ini.Leggi("", "");
    if (!ini.Scrivi("Prova", "Valore", "uno due")) std::abort();
    if (!ini.Salva(salvato.string())) return 0;
    kal::os::FileIni riletto;
    if (!riletto.Carica(salvato.string())) std::abort();
    if (riletto.Leggi("Prova", "Valore") != std::optional<std::string>("uno due")) std::abort();
    if (riletto.Leggi("LAV\\Settings", "Radice") != prima) std::abort();
    return 0;
}
