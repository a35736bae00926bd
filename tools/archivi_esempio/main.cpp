// The sample accounting data root: builds the archives of every family of archive classes below
// an installation and fills them with sample records.
//
//   kal_archivi_esempio --radice DIR

#include <cstdio>
#include <cstring>
#include <string>

#include "apps/calcolo_mensile/installazione.hpp"
#include "platform/base/testi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "tools/archivi_esempio/esempi_archivi.hpp"

// The help of --help, one line of meaning for each option.
constexpr const char* AIUTO =
    "kal_archivi_esempio: crea gli archivi contabili di esempio di ogni famiglia di classi e li "
    "riempie di record di esempio.\n"
    "uso: kal_archivi_esempio --radice CARTELLA\n"
    "  --radice CARTELLA  cartella in cui creare gli archivi\n"
    "  --help, -h         mostra questo aiuto\n";

int main(int argc, char** argv) {
    // What the front prints reaches the terminal, or its file, in UTF-8.
    kal::base::usciteStandardUtf8();
    if (kal::base::aiutoRichiesto(argc, argv, AIUTO)) return 0;
    std::string radice;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--radice") == 0) radice = argv[++i];
    if (radice.empty()) {
        std::fprintf(stderr, "uso: %s --radice CARTELLA\n", argv[0]);
        return 2;
    }
    std::string errore;
    if (!kal::app::preparaInstallazione(radice, errore)) {
        std::fprintf(stderr, "%s\n", errore.c_str());
        return 2;
    }
    kal::isam::scriviElencoErrori(kal::env::radiceProgrammi() + "/etc/errori.lst");
    const std::string dati = kal::env::radiceDati();
    for (const auto& e : kal::archivi::esempio::esempiArchivi()) {
        const std::string esito = e.scrivi(dati);
        if (!esito.empty()) {
            std::fprintf(stderr, "Archivi di esempio (%s): %s\n", std::string(e.nome).c_str(),
                         esito.c_str());
            return 1;
        }
        std::printf("Archivi di esempio scritti: %s\n", std::string(e.nome).c_str());
    }
    return 0;
}
