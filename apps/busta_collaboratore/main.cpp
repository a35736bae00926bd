// Computes one new collaborator payslip of an installation through the collaborators' payslip
// engine and prints what it holds:
//   kal_busta_collaboratore --radice DIR --ditta N --collaboratore N --anno AAAA --mese MM
//                           --compenso IMPORTO [--contratto N] [--registra]
// DIR is the installation folder (program root DIR, data root DIR/dati, work folder DIR/home).
// The payslip is that of the month, paid on its last day for the whole month under the
// collaborator's contract of the year (1 unless given), with the separate management applying.
// The engine's messages are printed and its questions answered yes. With --registra the payslip
// computed is saved in the company's archives (its payslip, pay items, other data and the
// contract's month), all of it or, when the save fails, none; without it the archives stay as
// they were. A fee its field cannot hold is refused, with the field named.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/busta_collaboratore/busta_collaboratore.hpp"
#include "apps/calcolo_mensile/installazione.hpp"
#include "platform/base/testi.hpp"

namespace {

int uso(const char* programma) {
    std::fprintf(stderr,
                 "uso: %s --radice CARTELLA --ditta N --collaboratore N --anno AAAA --mese MM "
                 "--compenso IMPORTO [--contratto N] [--registra]\n",
                 programma);
    return 2;
}

bool numero(const char* testo, int minimo, int massimo, int& valore) {
    char* fine = nullptr;
    const long v = std::strtol(testo, &fine, 10);
    if (fine == testo || *fine != '\0' || v < minimo || v > massimo) return false;
    valore = static_cast<int>(v);
    return true;
}

}  // namespace

// The help of --help, one line of meaning for each option.
constexpr const char* AIUTO =
    "kal_busta_collaboratore: calcola con il motore dei collaboratori la busta del mese di un "
    "collaboratore.\n"
    "uso: kal_busta_collaboratore --radice CARTELLA --ditta N --collaboratore N --anno AAAA --mese "
    "MM --compenso IMPORTO [--contratto N] [--registra]\n"
    "  --radice CARTELLA  cartella dell'installazione (dati in CARTELLA/dati, lavoro in "
    "CARTELLA/home)\n"
    "  --ditta N          codice della ditta\n"
    "  --collaboratore N  codice del collaboratore\n"
    "  --anno AAAA        anno della busta\n"
    "  --mese MM          mese della busta, da 1 a 12 (pagata l'ultimo giorno del mese)\n"
    "  --compenso IMPORTO  compenso lordo del mese, in euro (1500.00)\n"
    "  --contratto N      contratto dell'anno del collaboratore (1 se non indicato)\n"
    "  --registra         registra la busta calcolata negli archivi della ditta, tutta o niente\n"
    "  --help, -h         mostra questo aiuto\n";

int main(int argc, char** argv) {
    // What the front prints reaches the terminal, or its file, in UTF-8.
    kal::base::usciteStandardUtf8();
    if (kal::base::aiutoRichiesto(argc, argv, AIUTO)) return 0;
    std::string radice;
    kal::app::RichiestaBustaCollaboratore r;
    bool conCompenso = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--registra") == 0) {
            r.registra = true;
            continue;
        }
        if (i + 1 >= argc) return uso(argv[0]);
        const char* opzione = argv[i];
        const char* valore = argv[++i];
        bool valido = true;
        if (std::strcmp(opzione, "--radice") == 0) {
            radice = valore;
        } else if (std::strcmp(opzione, "--ditta") == 0) {
            valido = numero(valore, 1, 9999, r.ditta);
        } else if (std::strcmp(opzione, "--collaboratore") == 0) {
            valido = numero(valore, 1, 32767, r.collaboratore);
        } else if (std::strcmp(opzione, "--anno") == 0) {
            valido = numero(valore, 1900, 2999, r.anno);
        } else if (std::strcmp(opzione, "--mese") == 0) {
            valido = numero(valore, 1, 12, r.mese);
        } else if (std::strcmp(opzione, "--contratto") == 0) {
            valido = numero(valore, 1, 32767, r.contratto);
        } else if (std::strcmp(opzione, "--compenso") == 0) {
            const auto c = kal::core::Dec::daTesto(valore);
            valido = c.has_value() && *c >= kal::core::Dec();
            if (valido) {
                if (const std::string e = kal::app::testoCompensoFuoriCampo(*c); !e.empty()) {
                    std::fprintf(stderr, "--compenso %s rifiutato: %s\n", valore, e.c_str());
                    return 2;
                }
                r.compenso = *c;
            }
            conCompenso = valido;
        } else {
            valido = false;
        }
        if (!valido) return uso(argv[0]);
    }
    if (radice.empty() || r.ditta == 0 || r.collaboratore == 0 || r.anno == 0 || r.mese == 0 ||
        !conCompenso)
        return uso(argv[0]);
    if (std::string errore; !kal::app::apriInstallazione(radice, errore)) {
        std::fprintf(stderr, "impossibile preparare l'installazione in %s: %s\n", radice.c_str(),
                     errore.c_str());
        return 1;
    }
    return kal::app::calcolaBustaCollaboratore(r, stdout);
}
