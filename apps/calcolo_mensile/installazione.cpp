#include "apps/calcolo_mensile/installazione.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/env/ambiente.hpp"

namespace fs = std::filesystem;

namespace kal::app {

bool apriInstallazione(const std::string& radiceData, std::string& errore) {
    const std::string radice = fs::absolute(radiceData).lexically_normal();
    const auto fallita = [&errore](std::string testo) {
        errore = std::move(testo);
        return false;
    };
    // The settings file holds one setting a line.
    if (!env::valoreImpostazioneValido(radice))
        return fallita("il nome della cartella " + radice + " contiene un a capo");
    for (const char* cartella : {"/dati", "/home", "/etc"}) {
        std::error_code e;
        fs::create_directories(radice + cartella, e);
        if (e)
            return fallita("impossibile creare la cartella " + radice + cartella + ": " +
                           e.message());
    }
    const std::string impostazioni = radice + "/etc/kal.ini";
    if (!fs::exists(impostazioni)) {
        // The folders relative to the installation, so that a copy of it works on its own data.
        std::ofstream f(impostazioni);
        f << "# Impostazioni della suite\n"
          << "PathARC=dati\n"
          << "HOME=home\n";
        f.close();
        if (!f) return fallita("impossibile scrivere il file delle impostazioni " + impostazioni);
    }
    // The installation named on the command line wins over the environment's program root, and
    // over the data root the environment would put in place of the installation's own.
    setenv("KAL_RADICE_PROGRAMMI", radice.c_str(), 1);
    unsetenv("KAL_PATHARC");
    unsetenv("KAL_PathARC");
    env::impostaRadiceProgrammi(radice);
    env::ricaricaImpostazioni();
    return true;
}

bool apriInstallazione(const std::string& radice) {
    std::string errore;
    return apriInstallazione(radice, errore);
}

}  // namespace kal::app
