#pragma once
// The ProgID registry: the host creates a job from its ProgID, the library name, a point and the
// class name ("KalFilingDesk.cLavMenTe"). A library registers its classes when it is loaded;
// when a ProgID is not registered yet, the registry loads the library named before the point
// ("lib<name>.so", beside the host's libraries) and looks again.
//
//   // in the library that holds the class:
//   static const RegistrazioneProgId registrazione{"KalFilingDesk.cLavMenTe",
//                                                   [] { return std::make_unique<cLavMenTe>(); }};

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/i_main_gest.hpp"

namespace kal::shell {

using FabbricaJob = std::function<std::unique_ptr<IMainGest>()>;

// Registers (or replaces) the factory of a ProgID; letter case of the ProgID ignored.
void registraProgId(std::string_view progId, FabbricaJob fabbrica);
void rimuoviProgId(std::string_view progId);
bool progIdRegistrato(std::string_view progId);
// The ProgIDs registered, in registration order.
std::vector<std::string> progIdRegistrati();

// Creates the object of a ProgID, loading its library when needed; null when the ProgID is not
// of the form "<library>.<class>", its library cannot be loaded, or it does not register it.
// `errore` (when given) receives the reason.
std::unique_ptr<IMainGest> CreaOggetto(std::string_view progId, std::string* errore = nullptr);

// The folder where CreaOggetto looks for component libraries first: by default the folder of
// the library that holds this registry. Programs and tests may set another.
void impostaCartellaComponenti(std::string cartella);

// Registers a factory for the life of the program (a static object of the library).
struct RegistrazioneProgId {
    RegistrazioneProgId(std::string_view progId, FabbricaJob fabbrica) {
        registraProgId(progId, std::move(fabbrica));
    }
};

}  // namespace kal::shell
