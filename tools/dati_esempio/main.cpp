// Creates a sample suite installation for trying the product and for `make run`:
//   kal_dati_esempio --radice DIR              program root DIR, data root DIR/dati, work folder
//                                              DIR/home, templates, one company with employees
//   kal_dati_esempio --radice DIR --riepilogo  prints every archive of the data root with its
//                                              record length, keys and number of records

#include <cstdio>
#include <cstring>
#include <string>

#include "tools/dati_esempio/installazione.hpp"
#include "tools/dati_esempio/riepilogo.hpp"

int main(int argc, char** argv) {
    std::string radice;
    bool riepilogo = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--radice") == 0 && i + 1 < argc) {
            radice = argv[++i];
        } else if (std::strcmp(argv[i], "--riepilogo") == 0) {
            riepilogo = true;
        } else {
            std::fprintf(stderr, "uso: %s --radice CARTELLA [--riepilogo]\n", argv[0]);
            return 2;
        }
    }
    if (radice.empty()) {
        std::fprintf(stderr, "uso: %s --radice CARTELLA [--riepilogo]\n", argv[0]);
        return 2;
    }
    if (riepilogo) return kal::strumenti::stampaRiepilogo(radice, stdout);
    return kal::strumenti::creaInstallazioneEsempio(radice);
}
