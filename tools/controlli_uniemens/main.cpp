// Runs INPS's content controls of the UniEmens file over one or more files, as the consultant
// does before sending them, and prints each finding on a line:
//   kal_controlli_uniemens FILE...
// Exit status 0 when no file has findings, 1 when one has, 2 when called without files.

#include <cstdio>

#include "platform/base/testi.hpp"
#include "platform/xml/controlli_uniemens.hpp"

// The help of --help, one line of meaning for each option.
constexpr const char* AIUTO =
    "kal_controlli_uniemens: applica a file UniEmens i controlli di contenuto dell'INPS oltre lo "
    "schema e ne stampa i rilievi.\n"
    "uso: kal_controlli_uniemens FILE...\n"
    "  FILE...            file UniEmens da controllare (uscita 1 se uno ha rilievi)\n"
    "  --help, -h         mostra questo aiuto\n";

int main(int argc, char** argv) {
    // What the front prints reaches the terminal, or its file, in UTF-8.
    kal::base::usciteStandardUtf8();
    if (kal::base::aiutoRichiesto(argc, argv, AIUTO)) return 0;
    if (argc < 2) {
        std::fprintf(stderr, "uso: kal_controlli_uniemens FILE...\n");
        return 2;
    }
    int esito = 0;
    for (int i = 1; i < argc; ++i) {
        const auto rilievi = kal::xml::ControllaFileUniemens(argv[i]);
        for (const auto& r : rilievi)
            std::printf("%s: %s\n", argv[i], kal::xml::TestoRilievoUniemens(r).c_str());
        std::printf("Controlli INPS di %s: %zu rilievi\n", argv[i], rilievi.size());
        if (!rilievi.empty()) esito = 1;
    }
    return esito;
}
