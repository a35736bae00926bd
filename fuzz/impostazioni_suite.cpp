// The suite settings file ("<program root>/etc/kal.ini") as the environment reads it: any bytes
// give settings without a crash; the data root is the "PathARC" setting, and when the roots are
// usable the archives' logical paths map below the data root.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/cartella_fuzz.hpp"
#include "platform/env/ambiente.hpp"

namespace {

const std::filesystem::path& radice() {
    static const std::filesystem::path& c = []() -> const std::filesystem::path& {
        // The settings come from the file alone: no variable overrides them.
        for (const char* v : {"KAL_PathARC", "KAL_PATHARC", "KAL_RADICE_PROGRAMMI", "KAL_HOME"})
            ::unsetenv(v);
        const auto& p = kal_fuzz::cartellaPrivata("impostazioni");
        std::filesystem::create_directories(p / "etc");
        return p;
    }();
    return c;
}

using kal_fuzz::fallisci;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    {
        std::ofstream out(radice() / "etc" / "kal.ini", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
    }
    kal::env::impostaRadiceProgrammi(radice().string());
    kal::env::ricaricaImpostazioni();
    const std::string dataRoot = kal::env::radiceDati();
    if (dataRoot != kal::env::normalizzaSeparatori(kal::env::KalGetEnv32("PathARC")))
        fallisci("the data root is not the PathARC setting");
    (void)kal::env::KalGetEnv32("HOME");
    (void)kal::env::KalGetEnv32("");
    if (kal::env::erroreRadici().empty()) {
        if (dataRoot.empty() || dataRoot.front() != '/')
            fallisci("a data root not absolute is used");
        std::string base = dataRoot;
        while (!base.empty() && base.back() == '/')
            base.pop_back();
        const std::string archivio = kal::env::percorsoReale("/usr/lav/0001/tele_p");
        if (archivio.rfind(base + "/", 0) != 0) fallisci("an archive maps outside the data root");
    }
    (void)kal::env::percorsoReale("lavditte");
    (void)kal::env::percorsoReale("C:\\Kal\\dati\\lav\\base\\lavditte");
    return 0;
}
