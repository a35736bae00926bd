#pragma once
// The per-user settings store of the suite's applications: one INI file per settings application
// in the user's configuration folder ("$XDG_CONFIG_HOME/kal", else "$HOME/.config/kal"), values
// looked up by application, section and name. Each call reads the file and a write saves it
// whole through a temporary file.

#include <string>
#include <string_view>

namespace kal::os {

// The folder of the store; empty when neither XDG_CONFIG_HOME nor HOME is set.
std::string fnCartellaImpostazioniUtente();
// The file of a settings application; empty when the folder is unknown or the name could leave
// it (empty, a path separator, "." or "..").
std::string fnFileImpostazioniUtente(std::string_view applicazione);

// The value, or `predefinito` when it is not stored.
std::string LeggiImpostazioneUtente(std::string_view applicazione, std::string_view sezione,
                                    std::string_view nome, std::string_view predefinito = {});
// Stores the value; false when it cannot be stored.
bool SalvaImpostazioneUtente(std::string_view applicazione, std::string_view sezione,
                             std::string_view nome, std::string_view valore);
// Removes the value; true when it is no longer stored.
bool CancellaImpostazioneUtente(std::string_view applicazione, std::string_view sezione,
                                std::string_view nome);

}  // namespace kal::os
