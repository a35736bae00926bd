#include "filing_desk/core/routine_motore.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/base/messaggi.hpp"

namespace kal::desk {

namespace {

constexpr const char* LIBRERIA_MOTORE = "libKalFilingEngine.so";

const RoutineMotore* installate = nullptr;

// The engine library lies beside the library that holds these routines.
std::string percorsoLibreria() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&impostaRoutineMotore), &info) == 0 ||
        info.dli_fname == nullptr)
        return LIBRERIA_MOTORE;
    return (std::filesystem::path(info.dli_fname).parent_path() / LIBRERIA_MOTORE).string();
}

RoutineMotore legaLibreria() {
    // Found beside the desk's own libraries. Every name is resolved at once: a library that
    // cannot be loaded whole binds nothing, rather than failing in the middle of a run.
    void* libreria = fnLibreriaMotore();
    RoutineMotore r;
    legaRoutineMotore(libreria, r.fnADE_AdeguaArchivioCedW32, "fnADE_AdeguaArchivioCedW32");
    legaRoutineMotore(libreria, r.fnEsisteEmensW32, "fnEsisteEmensW32");
    legaRoutineMotore(libreria, r.fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32,
         "fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32");
    legaRoutineMotore(libreria, r.fnAdeguaArchivioTele_RVW32, "fnAdeguaArchivioTele_RVW32");
    legaRoutineMotore(libreria, r.fnCalcoloMensilizzazioneW32, "fnCalcoloMensilizzazioneW32");
    legaRoutineMotore(libreria, r.PAG_fnImpostaSostitutivaTFR_DefinitivoW32,
         "PAG_fnImpostaSostitutivaTFR_DefinitivoW32");
    legaRoutineMotore(libreria, r.UniemensCig_fnMergeSettimaneW32,
                      "UniemensCig_fnMergeSettimaneW32");
    legaRoutineMotore(libreria, r.sbAddressToStringW32, "sbAddressToStringW32");
    return r;
}

}  // namespace

void* fnLibreriaMotore() {
    static void* const libreria = [] {
        void* l = dlopen(percorsoLibreria().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (l == nullptr) {
            const std::string errore = dlerror();
            // A program that links the engine itself has it loaded already: that one, and never
            // a library searched for elsewhere.
            l = dlopen(LIBRERIA_MOTORE, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
            if (l == nullptr) base::segnalaDiagnostica("Libreria non caricata: " + errore);
        }
        return l;
    }();
    return libreria;
}

void* fnSimboloLibreriaMotore(void* libreria, const char* nome) {
    return dlsym(libreria, nome);
}

const RoutineMotore& routineMotore() {
    if (installate != nullptr) return *installate;
    static const RoutineMotore libreria = legaLibreria();
    return libreria;
}

void impostaRoutineMotore(const RoutineMotore* routine) {
    installate = routine;
}

}  // namespace kal::desk
