#include "platform/labor/ambito_letture.hpp"

#include <atomic>
#include <string>
#include <unordered_map>

#include "platform/env/ambiente.hpp"
#include "platform/isam/modifiche_nome.hpp"

namespace kal::labor {

namespace {

int profondita = 0;
std::uint64_t ultimoNumero = 0;
std::uint64_t numeroCorrente = 0;

// The reads kept in the open scope, by archive name as the reader was given it, the mapping of
// names it was read under (a bare name is the current company folder's) and question.
struct Tenuta {
    const std::atomic<std::uint64_t>* contatore = nullptr;
    std::uint64_t modifiche = 0;
    std::string dati;
    LetturaTenuta lettura;
};
struct Tenute {
    std::uint64_t ambito = 0;
    std::unordered_map<std::string, Tenuta> letture;
};
Tenute tenute;
// A payslip reads some fifty different table and employee records; a scope that reads far more
// (a walk of another kind) starts keeping afresh rather than growing without end.
constexpr std::size_t MASSIMO_LETTURE_TENUTE = 1024;

// The key of a read in a text the thread keeps, so that a look-up allocates nothing.
const std::string& chiaveLettura(std::string_view percorso, std::string_view domanda) {
    thread_local std::string chiave;
    const std::uint64_t mappatura = env::generazionePercorsi();
    chiave.assign(reinterpret_cast<const char*>(&mappatura), sizeof mappatura);
    chiave.append(percorso).push_back('\0');
    chiave.append(domanda);
    return chiave;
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
    const auto trovata = tenute.letture.find(chiaveLettura(percorso, domanda));
    if (trovata == tenute.letture.end()) return nullptr;
    const Tenuta& t = trovata->second;
    if (t.contatore->load(std::memory_order_acquire) != t.modifiche) return nullptr;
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
    Tenuta& t = tenute.letture[chiaveLettura(percorso, domanda)];
    t.contatore = &isam::modificheArchivioNome(percorso);
    t.modifiche = modifiche;
    t.dati.assign(dati, lunghezza);
    t.lettura = {esito, t.dati};
}

}  // namespace kal::labor
