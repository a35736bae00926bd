#include "apps/calcolo_mensile/installazione.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/env/ambiente.hpp"

namespace fs = std::filesystem;

namespace kal::app {

namespace {

enum class Apertura { Esistente, Nuova };

bool apri(const std::string& radiceData, std::string& errore, Apertura apertura) {
    const std::string radice = fs::absolute(radiceData).lexically_normal();
    const auto fallita = [&errore](std::string testo) {
        errore = std::move(testo);
        return false;
    };
    // The settings file holds one setting a line.
    if (!env::valoreImpostazioneValido(radice))
        return fallita("il nome della cartella " + radice + " contiene un a capo");
    // A run on an installation never makes one where a mistyped folder names none: its archives
    // would be missing, and the run would say so archive by archive.
    if (apertura == Apertura::Esistente) {
        std::error_code e;
        const auto stato = fs::status(radice, e);
        if (stato.type() == fs::file_type::not_found)
            return fallita("la cartella dell'installazione " + radice + " non esiste");
        if (e)
            return fallita("la cartella dell'installazione " + radice +
                           " non e' accessibile: " + e.message());
        if (!fs::is_directory(stato))
            return fallita("la cartella dell'installazione " + radice + " non e' una cartella");
        if (!fs::exists(radice + "/etc/kal.ini", e) && !fs::is_directory(radice + "/dati", e))
            return fallita("la cartella " + radice +
                           " non contiene un'installazione: mancano il file delle impostazioni " +
                           radice + "/etc/kal.ini e la cartella dei dati " + radice + "/dati");
    }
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

}  // namespace

bool apriInstallazione(const std::string& radice, std::string& errore) {
    return apri(radice, errore, Apertura::Esistente);
}

bool preparaInstallazione(const std::string& radice, std::string& errore) {
    return apri(radice, errore, Apertura::Nuova);
}

bool apriInstallazione(const std::string& radice) {
    std::string errore;
    return apriInstallazione(radice, errore);
}

}  // namespace kal::app
