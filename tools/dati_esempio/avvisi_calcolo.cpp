#include "tools/dati_esempio/avvisi_calcolo.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "filing_desk/core/report_calcolo.hpp"
#include "platform/env/ambiente.hpp"
#include "tools/dati_esempio/conta_avvisi.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace kal::strumenti {

int stampaAvvisiCalcolo(const std::string& radice, std::FILE* out) {
    apriInstallazione(radice);
    const std::string percorso =
        (std::filesystem::path(env::percorsoReale(env::KalGetEnv32("HOME"))) /
         desk::NOME_REPORT_CALCOLO)
            .string();
    std::ifstream f(percorso, std::ios::binary);
    if (!f.is_open()) {
        std::fprintf(out, "Avvisi del calcolo mensile: report %s non trovato\n", percorso.c_str());
        return 1;
    }
    const int avvisi = contaAvvisi(std::string(std::istreambuf_iterator<char>(f), {}));
    if (avvisi == 0)
        std::fprintf(out, "Avvisi del calcolo mensile: nessuno\n");
    else
        std::fprintf(out, "Avvisi del calcolo mensile: %d (report %s)\n", avvisi, percorso.c_str());
    return 0;
}

}  // namespace kal::strumenti
