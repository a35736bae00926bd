// The per-user settings store (one settings file per application in the user's configuration
// folder) over a file of any bytes: a value saved is read back, a value removed is gone, and a
// store that cannot be read is never replaced.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/cartella_fuzz.hpp"
#include "platform/os/registro_utente.hpp"

namespace {

const std::filesystem::path& cartella() {
    static const std::filesystem::path& c = []() -> const std::filesystem::path& {
        const auto& p = kal_fuzz::cartellaPrivata("utente");
        std::filesystem::create_directories(p / "kal");
        ::setenv("XDG_CONFIG_HOME", p.c_str(), 1);
        return p;
    }();
    return c;
}

using kal_fuzz::fallisci;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto file = cartella() / "kal" / "Prova.ini";
    const std::string scritto(reinterpret_cast<const char*>(dati), dimensione);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << scritto;
    }
    const std::string prima =
        kal::os::LeggiImpostazioneUtente("Prova", "Finestra", "Larghezza", "?");
    if (!kal::os::SalvaImpostazioneUtente("Prova", "Stampa", "Copie", "2")) {
        // Refused: the store is left as it was.
        std::ifstream in(file, std::ios::binary);
        const std::string ora{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (ora != scritto) fallisci("a refused save changed the store");
        return 0;
    }
    if (kal::os::LeggiImpostazioneUtente("Prova", "Stampa", "Copie") != "2")
        fallisci("a value saved is not read back");
    if (kal::os::LeggiImpostazioneUtente("Prova", "Finestra", "Larghezza", "?") != prima)
        fallisci("a save changed another value");
    if (!kal::os::CancellaImpostazioneUtente("Prova", "Stampa", "Copie"))
        fallisci("a value saved cannot be removed");
    if (kal::os::LeggiImpostazioneUtente("Prova", "Stampa", "Copie", "-") != "-")
        fallisci("a value removed is still read");
    return 0;
}
