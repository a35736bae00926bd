// The desk's settings files in the profile format (the printer settings of the prints,
// "opk_stampanti.ini", and the like) over any bytes: a key written is read back, the keys the
// write did not touch read as before, and the printer settings of a print read without a crash.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "filing_desk/core/file_ini.hpp"
#include "fuzz/cartella_fuzz.hpp"

namespace {

const std::filesystem::path& cartella() {
    return kal_fuzz::cartellaPrivata("ini_desk");
}

using kal_fuzz::fallisci;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto file = cartella() / "opk_stampanti.ini";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
    }
    std::string dispositivo = "?", driver = "?";
    int32_t video = -1, copie = -1;
    kal::desk::sbLeggiImpostazioniStampante(file.string(), "STAMPA", dispositivo, driver, video,
                                            copie);
    if (video != 0 && video != 1) fallisci("the print's screen flag is neither 0 nor 1");
    kal::desk::cIniFile ini;
    ini.IniPathName(file.string());
    const std::string altra = ini.ReadIniFile("STAMPA", "DEVICENAME");
    if (altra != dispositivo) fallisci("the printer read twice gives two names");
    if (!ini.WriteIniFile("Prova", "Valore", "uno due")) fallisci("a key cannot be written");
    if (ini.ReadIniFile("prova", "VALORE") != "uno due") fallisci("a key written is not read back");
    if (ini.ReadIniFile("STAMPA", "DEVICENAME") != altra) fallisci("a write changed another key");
    return 0;
}
