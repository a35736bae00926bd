// Creates a sample suite installation for trying the product and for `make run`:
//   kal_dati_esempio --radice DIR              program root DIR, data root DIR/dati, work folder
//                                              DIR/home, templates, one company with employees
//   kal_dati_esempio --radice DIR --riepilogo  prints every archive of the data root with its
//                                              record length, keys and number of records
//   kal_dati_esempio --radice DIR --avvisi     prints how many warnings the last monthly
//                                              computation wrote into its report, or none
//   kal_dati_esempio --radice DIR --uniemens ANNO MESE
//                                              writes the UniEmens file of the month's declaration
//                                              archives into DIR/home and prints its path

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/dati_esempio/avvisi_calcolo.hpp"
#include "tools/dati_esempio/installazione.hpp"
#include "tools/dati_esempio/invio_uniemens.hpp"
#include "tools/dati_esempio/riepilogo.hpp"

int main(int argc, char** argv) {
    std::string radice;
    bool riepilogo = false;
    bool avvisi = false;
    int anno = 0;
    int mese = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--radice") == 0 && i + 1 < argc) {
            radice = argv[++i];
        } else if (std::strcmp(argv[i], "--riepilogo") == 0) {
            riepilogo = true;
        } else if (std::strcmp(argv[i], "--avvisi") == 0) {
            avvisi = true;
        } else if (std::strcmp(argv[i], "--uniemens") == 0 && i + 2 < argc) {
            anno = std::atoi(argv[++i]);
            mese = std::atoi(argv[++i]);
        } else {
            std::fprintf(
                stderr,
                "uso: %s --radice CARTELLA [--riepilogo | --avvisi | --uniemens ANNO MESE]\n",
                argv[0]);
            return 2;
        }
    }
    if (radice.empty()) {
        std::fprintf(stderr,
                     "uso: %s --radice CARTELLA [--riepilogo | --avvisi | --uniemens ANNO MESE]\n",
                     argv[0]);
        return 2;
    }
    if (riepilogo) return kal::strumenti::stampaRiepilogo(radice, stdout);
    if (avvisi) return kal::strumenti::stampaAvvisiCalcolo(radice, stdout);
    if (anno > 0) return kal::strumenti::scriviFileUniemens(radice, anno, mese, stdout);
    return kal::strumenti::creaInstallazioneEsempio(radice);
}
