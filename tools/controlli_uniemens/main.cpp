// Runs INPS's content controls of the UniEmens file over one or more files, as the consultant
// does before sending them, and prints each finding on a line:
//   kal_controlli_uniemens FILE...
// Exit status 0 when no file has findings, 1 when one has, 2 when called without files.

#include <cstdio>

#include "platform/xml/controlli_uniemens.hpp"

int main(int argc, char** argv) {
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
