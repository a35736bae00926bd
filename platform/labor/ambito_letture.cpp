#include "platform/labor/ambito_letture.hpp"

#include <atomic>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/env/generazione_percorsi.hpp"
#include "platform/isam/modifiche_nome.hpp"

namespace kal::labor {

namespace {

int profondita = 0;
std::uint64_t ultimoNumero = 0;
std::uint64_t numeroCorrente = 0;

// The reads kept in the open scope, by archive name as the reader was given it, the mapping of
// names it was read under (a bare name is the current company folder's) and question; found by
// a hash of the three, and told apart by them (a read whose hash another read took replaces it).
struct Tenuta {
    std::uint64_t mappatura = 0;
    std::string percorso;
    std::string domanda;
    const std::atomic<std::uint64_t>* contatore = nullptr;
    std::uint64_t modifiche = 0;
    std::string dati;
    LetturaTenuta lettura;
};
struct Tenute {
    std::uint64_t ambito = 0;
    std::unordered_map<std::size_t, Tenuta> letture;
};
Tenute tenute;
// A payslip reads some fifty different table and employee records; a scope that reads far more
// (a walk of another kind) starts keeping afresh rather than growing without end.
constexpr std::size_t MASSIMO_LETTURE_TENUTE = 1024;

std::size_t chiaveLettura(std::uint64_t mappatura, std::string_view percorso,
                          std::string_view domanda) {
    const std::hash<std::string_view> h;
    return (h(percorso) * 31 + h(domanda)) * 31 + static_cast<std::size_t>(mappatura);
}

}  // namespace

AmbitoLettureBusta::AmbitoLettureBusta() {
    if (profondita++ == 0) numeroCorrente = ++ultimoNumero;
}

AmbitoLettureBusta::~AmbitoLettureBusta() {
    if (--profondita == 0) {
        numeroCorrente = 0;
        tenute = {};
    }
}

std::uint64_t numeroAmbitoLetture() {
    return numeroCorrente;
}

const LetturaTenuta* letturaTenuta(std::string_view percorso, std::string_view domanda) {
    if (numeroCorrente == 0 || tenute.ambito != numeroCorrente) return nullptr;
    const std::uint64_t mappatura = env::generazionePercorsi();
    const auto trovata = tenute.letture.find(chiaveLettura(mappatura, percorso, domanda));
    if (trovata == tenute.letture.end()) return nullptr;
    const Tenuta& t = trovata->second;
    if (t.mappatura != mappatura || t.percorso != percorso || t.domanda != domanda ||
        t.contatore->load(std::memory_order_acquire) != t.modifiche)
        return nullptr;
    return &t.lettura;
}

std::uint64_t modificheLettura(std::string_view percorso) {
    return isam::modificheArchivioNome(percorso).load(std::memory_order_acquire);
}

void tieniLettura(std::string_view percorso, std::string_view domanda, std::uint64_t modifiche,
                  int esito, const char* dati, std::size_t lunghezza) {
    if (numeroCorrente == 0) return;
    if (tenute.ambito != numeroCorrente || tenute.letture.size() >= MASSIMO_LETTURE_TENUTE)
        tenute = {numeroCorrente, {}};
    const std::uint64_t mappatura = env::generazionePercorsi();
    Tenuta& t = tenute.letture[chiaveLettura(mappatura, percorso, domanda)];
    t.mappatura = mappatura;
    t.percorso.assign(percorso);
    t.domanda.assign(domanda);
    t.contatore = &isam::modificheArchivioNome(percorso);
    t.modifiche = modifiche;
    t.dati.assign(dati, lunghezza);
    t.lettura = {esito, t.dati};
}

}  // namespace kal::labor
