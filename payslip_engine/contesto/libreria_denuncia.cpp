#include "payslip_engine/contesto/libreria_denuncia.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/base/messaggi.hpp"

namespace kal::payslip {

namespace {

constexpr const char* LIBRERIA_DENUNCIA = "libKalFilingEngine.so";

// The declaration engine's library beside the object that holds `simbolo`; empty when that
// object has no path or the library is not there.
std::string libreriaAccanto(const void* simbolo) {
    Dl_info info{};
    if (dladdr(simbolo, &info) == 0 || info.dli_fname == nullptr) return {};
    const std::filesystem::path percorso =
        std::filesystem::path(info.dli_fname).parent_path() / LIBRERIA_DENUNCIA;
    std::error_code errore;
    return std::filesystem::exists(percorso, errore) ? percorso.string() : std::string{};
}

void* libreriaDenuncia() {
    static void* const libreria = [] {
        // Beside the payslip engine's library; in a program that holds the payslip routines
        // itself, beside the platform library the engines share; else by the plain name.
        void* l = nullptr;
        for (const void* simbolo : {reinterpret_cast<const void*>(&fnRoutineMotoreDenuncia),
                                    reinterpret_cast<const void*>(&base::segnalaDiagnostica)}) {
            const std::string accanto = libreriaAccanto(simbolo);
            if (!accanto.empty()) l = dlopen(accanto.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (l != nullptr) break;
        }
        if (l == nullptr) l = dlopen(LIBRERIA_DENUNCIA, RTLD_NOW | RTLD_LOCAL);
        if (l == nullptr) {
            const char* motivo = dlerror();
            base::segnalaDiagnostica(std::string("Libreria non caricata: ") +
                                     (motivo != nullptr ? motivo : LIBRERIA_DENUNCIA));
        }
        return l;
    }();
    return libreria;
}

}  // namespace

void* fnRoutineMotoreDenuncia(const char* nome) {
    void* libreria = libreriaDenuncia();
    if (libreria == nullptr || nome == nullptr) return nullptr;
    void* routine = dlsym(libreria, nome);
    if (routine == nullptr)
        base::segnalaDiagnostica(std::string("Routine non trovata nella libreria ") +
                                 LIBRERIA_DENUNCIA + ": " + nome);
    return routine;
}

}  // namespace kal::payslip
