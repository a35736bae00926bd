#include "platform/labor/svc2.hpp"

#include <fstream>
#include <string>

#include "platform/env/ambiente.hpp"

namespace kal::labor::svc2 {

namespace {

constexpr int OPERAZIONE_DIPENDENTE_SELEZIONATO = 2;
constexpr int DIPENDENTE_MASSIMO = 9999;

// The line without the blanks, tabs and carriage return around it.
std::string senzaSpazi(const std::string& riga) {
    const auto inizio = riga.find_first_not_of(" \t\r");
    if (inizio == std::string::npos) return {};
    const auto fine = riga.find_last_not_of(" \t\r");
    return riga.substr(inizio, fine - inizio + 1);
}

// The employee code of one entry, 0 when it is not one.
int codiceDipendente(const std::string& voce) {
    if (voce.empty() || voce.size() > 4) return 0;
    int codice = 0;
    for (char c : voce) {
        if (c < '0' || c > '9') return 0;
        codice = codice * 10 + (c - '0');
    }
    return codice <= DIPENDENTE_MASSIMO ? codice : 0;
}

}  // namespace

int fnGestDipW32(int operazione, int indice, const char* percorso) {
    if (operazione != OPERAZIONE_DIPENDENTE_SELEZIONATO || indice < 0 || percorso == nullptr)
        return 0;
    std::ifstream file(env::percorsoReale(percorso));
    if (!file) return 0;
    std::string riga;
    int voce = 0;
    while (std::getline(file, riga)) {
        const std::string codice = senzaSpazi(riga);
        if (codice.empty()) continue;
        if (voce == indice) return codiceDipendente(codice);
        ++voce;
    }
    return 0;
}

}  // namespace kal::labor::svc2
