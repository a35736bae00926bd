#include "platform/os/registro_utente.hpp"

#include <cstdlib>
#include <filesystem>

#include "platform/os/file_ini.hpp"

namespace kal::os {

std::string fnCartellaImpostazioniUtente() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/kal";
    const char* casa = std::getenv("HOME");
    if (casa != nullptr && casa[0] != '\0') return std::string(casa) + "/.config/kal";
    return {};
}

std::string fnFileImpostazioniUtente(std::string_view applicazione) {
    if (applicazione.empty() || applicazione == "." || applicazione == ".." ||
        applicazione.find_first_of("/\\") != std::string_view::npos)
        return {};
    const std::string cartella = fnCartellaImpostazioniUtente();
    if (cartella.empty()) return {};
    return cartella + "/" + std::string(applicazione) + ".ini";
}

std::string LeggiImpostazioneUtente(std::string_view applicazione, std::string_view sezione,
                                    std::string_view nome, std::string_view predefinito) {
    const std::string file = fnFileImpostazioniUtente(applicazione);
    FileIni ini;
    if (file.empty() || !ini.Carica(file)) return std::string(predefinito);
    return ini.Leggi(sezione, nome).value_or(std::string(predefinito));
}

bool SalvaImpostazioneUtente(std::string_view applicazione, std::string_view sezione,
                             std::string_view nome, std::string_view valore) {
    const std::string file = fnFileImpostazioniUtente(applicazione);
    if (file.empty()) return false;
    FileIni ini;
    // A store not yet written starts empty; one that exists but cannot be read is not replaced.
    std::error_code errore;
    if (!ini.Carica(file) && std::filesystem::exists(file, errore)) return false;
    return ini.Scrivi(sezione, nome, valore) && ini.Salva(file);
}

bool CancellaImpostazioneUtente(std::string_view applicazione, std::string_view sezione,
                                std::string_view nome) {
    const std::string file = fnFileImpostazioniUtente(applicazione);
    if (file.empty()) return false;
    FileIni ini;
    if (!ini.Carica(file)) return true;
    return !ini.Cancella(sezione, nome) || ini.Salva(file);
}

}  // namespace kal::os
