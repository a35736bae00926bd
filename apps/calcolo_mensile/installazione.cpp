#include "apps/calcolo_mensile/installazione.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/env/ambiente.hpp"

namespace fs = std::filesystem;

namespace kal::app {

bool apriInstallazione(const std::string& radiceData) {
    const std::string radice = fs::absolute(radiceData).lexically_normal();
    // The settings file holds one setting a line.
    if (!env::valoreImpostazioneValido(radice)) return false;
    std::error_code e;
    for (const char* cartella : {"/dati", "/home", "/etc"})
        fs::create_directories(radice + cartella, e);
    if (e) return false;
    const std::string impostazioni = radice + "/etc/kal.ini";
    if (!fs::exists(impostazioni)) {
        // The folders relative to the installation, so that a copy of it works on its own data.
        std::ofstream(impostazioni) << "# Impostazioni della suite\n"
                                    << "PathARC=dati\n"
                                    << "HOME=home\n";
    }
    // The installation named on the command line wins over the environment's program root.
    setenv("KAL_RADICE_PROGRAMMI", radice.c_str(), 1);
    env::impostaRadiceProgrammi(radice);
    env::ricaricaImpostazioni();
    return true;
}

}  // namespace kal::app
