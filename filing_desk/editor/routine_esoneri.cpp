#include "filing_desk/editor/routine_esoneri.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/base/messaggi.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* LIBRERIA_MOTORE = "libKalFilingEngine.so";

const RoutineEsoneri* installate = nullptr;

// The engine library lies beside the library that holds the editor.
std::string percorsoLibreria() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&impostaRoutineEsoneri), &info) == 0 ||
        info.dli_fname == nullptr)
        return LIBRERIA_MOTORE;
    return (std::filesystem::path(info.dli_fname).parent_path() / LIBRERIA_MOTORE).string();
}

template <typename F>
void lega(void* libreria, F& funzione, const char* nome) {
    funzione = reinterpret_cast<F>(dlsym(libreria, nome));
}

RoutineEsoneri legaLibreria() {
    void* libreria = dlopen(percorsoLibreria().c_str(), RTLD_NOW | RTLD_LOCAL);
    RoutineEsoneri r;
    if (libreria == nullptr) {
        base::segnalaDiagnostica(std::string("Libreria non caricata: ") + dlerror());
        return r;
    }
    lega(libreria, r.PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32,
         "PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32");
    lega(libreria, r.fnDecontribuzioneSud_TeleRil_FiltraW32,
         "fnDecontribuzioneSud_TeleRil_FiltraW32");
    return r;
}

}  // namespace

const RoutineEsoneri& routineEsoneri() {
    if (installate != nullptr) return *installate;
    static const RoutineEsoneri libreria = legaLibreria();
    return libreria;
}

void impostaRoutineEsoneri(const RoutineEsoneri* routine) {
    installate = routine;
}

}  // namespace kal::desk::editor
