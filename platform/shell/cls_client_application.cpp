#include "platform/shell/cls_client_application.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/env/ambiente.hpp"

namespace kal::shell {

namespace {

// Jobs registered by every context of the process: name in lower case -> number of contexts.
struct Registrazioni {
    std::mutex m;
    std::map<std::string, int> attive;
};

Registrazioni& registrazioni() {
    static Registrazioni r;
    return r;
}

const OsservatoreApplicazione* osservatore = nullptr;

std::string minuscolo(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

std::string senzaBarraFinale(std::string p) {
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

}  // namespace

void impostaOsservatoreApplicazione(const OsservatoreApplicazione* o) {
    osservatore = o;
}

ClsClientApplication::~ClsClientApplication() {
    annullaRegistrazione();
}

std::string ClsClientApplication::RadiceDati() const {
    return senzaBarraFinale(env::normalizzaSeparatori(env::radiceDati()));
}

std::string ClsClientApplication::RadiceProgrammi() const {
    return senzaBarraFinale(env::normalizzaSeparatori(env::radiceProgrammi()));
}

std::string ClsClientApplication::CartellaLavoro() const {
    return senzaBarraFinale(env::normalizzaSeparatori(env::KalGetEnv32("HOME")));
}

std::string ClsClientApplication::CartellaWizard() const {
    const std::string lavoro = CartellaLavoro();
    if (lavoro.empty()) return {};
    const std::string cartella = lavoro + "/wizard";
    std::error_code e;
    std::filesystem::create_directories(cartella, e);
    return cartella;
}

void ClsClientApplication::RegistraApplicazione(std::string_view nomeJob, uint32_t finestra) {
    annullaRegistrazione();
    nomeRegistrato_ = minuscolo(nomeJob);
    {
        Registrazioni& r = registrazioni();
        std::lock_guard lock(r.m);
        ++r.attive[nomeRegistrato_];
    }
    finestraRegistrata_ = finestra;
}

bool ClsClientApplication::ApplicazioneAttiva(std::string_view nomeJob) const {
    Registrazioni& r = registrazioni();
    std::lock_guard lock(r.m);
    const auto it = r.attive.find(minuscolo(nomeJob));
    return it != r.attive.end() && it->second > 0;
}

void ClsClientApplication::annullaRegistrazione() {
    if (nomeRegistrato_.empty()) return;
    Registrazioni& r = registrazioni();
    std::lock_guard lock(r.m);
    const auto it = r.attive.find(nomeRegistrato_);
    if (it != r.attive.end() && --it->second <= 0) r.attive.erase(it);
    nomeRegistrato_.clear();
    finestraRegistrata_ = 0;
}

void ClsClientApplication::ReimpostaFinestraCorrente() {
    finestraCorrente_ = 0;
    if (osservatore != nullptr && osservatore->finestraCorrente) osservatore->finestraCorrente(0);
}

void ClsClientApplication::ImpostaFinestraCorrente(uint32_t finestra) {
    finestraCorrente_ = finestra;
    if (osservatore != nullptr && osservatore->finestraCorrente)
        osservatore->finestraCorrente(finestra);
}

void ClsClientApplication::ImpostaTesto(std::string testo) {
    testo_ = std::move(testo);
    if (osservatore != nullptr && osservatore->testo) osservatore->testo(testo_);
}

}  // namespace kal::shell
