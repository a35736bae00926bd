#include "payslip_engine/interfaccia/selezione_dipendenti.hpp"

#include <cstdint>
#include <cstdio>

#include "platform/env/ambiente.hpp"

namespace kal::payslip {

std::string fnPercorsoSelezioneDipendenti() {
    return env::KalGetEnv32("HOME") + "/" + FILE_SELEZIONE_DIPENDENTI;
}

int fnDipendenteInSelezione(int dipendente, const char* percorso) {
    std::FILE* file = percorso != nullptr ? std::fopen(percorso, "rb") : nullptr;
    if (file == nullptr) return 0;
    int trovato = 0;
    unsigned char codice[4];
    while (trovato == 0 && std::fread(codice, 1, sizeof codice, file) == sizeof codice) {
        const int32_t valore = static_cast<int32_t>(
            static_cast<uint32_t>(codice[0]) | (static_cast<uint32_t>(codice[1]) << 8) |
            (static_cast<uint32_t>(codice[2]) << 16) | (static_cast<uint32_t>(codice[3]) << 24));
        if (valore == dipendente) trovato = 1;
    }
    std::fclose(file);
    return trovato;
}

}  // namespace kal::payslip
