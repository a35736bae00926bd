#include "archive_objects/servizi/codice_a_barre.hpp"

namespace kal::archivi {

int cifraControlloEan(const std::string& cifre) {
    int somma = 0;
    int peso = 3;
    for (auto c = cifre.rbegin(); c != cifre.rend(); ++c) {
        somma += (*c - '0') * peso;
        peso = peso == 3 ? 1 : 3;
    }
    return (10 - somma % 10) % 10;
}

int ControlloCodiceABarreEan::ControllaValiditaBC(const std::string& codice, int, int) {
    const auto inizio = codice.find_first_not_of(' ');
    if (inizio == std::string::npos) return CODICE_A_BARRE_NON_EAN;
    const std::string cifre = codice.substr(inizio, codice.find_last_not_of(' ') - inizio + 1);
    if (cifre.size() != 8 && cifre.size() != 13) return CODICE_A_BARRE_NON_EAN;
    for (const char c : cifre)
        if (c < '0' || c > '9') return CODICE_A_BARRE_NON_EAN;
    return cifraControlloEan(cifre.substr(0, cifre.size() - 1)) == cifre.back() - '0'
               ? CODICE_A_BARRE_VALIDO
               : CODICE_A_BARRE_CIFRA_ERRATA;
}

}  // namespace kal::archivi
