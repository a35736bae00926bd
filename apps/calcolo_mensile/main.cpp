// Computes the monthly declaration of a month for a list of companies of an installation, as the
// declaration job does, and prints what the run reported:
//   kal_calcolo_mensile --radice DIR --anno AAAA --mese MM [--lettera L] DITTA...
// DIR is the installation folder (program root DIR, data root DIR/dati, work folder DIR/home);
// L the section letter of the run (D employees by default). The report lines, the outcome, the
// number of warnings and the records of the month of each company's declaration archives are
// printed; questions are answered yes.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "apps/calcolo_mensile/installazione.hpp"
#include "apps/calcolo_mensile/riepilogo_mese.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"

namespace {

constexpr int LUNGHEZZA_PARAMETRI = kal::pds::parametri::tracciato.lunghezza;

void stampaRigaReport(const char* testo, int lunghezza) {
    const std::string riga = kal::core::cp1252AUtf8(std::string(testo, lunghezza));
    std::printf("%s\n", riga.c_str());
}

int uso(const char* programma) {
    std::fprintf(stderr, "uso: %s --radice CARTELLA --anno AAAA --mese MM [--lettera L] DITTA...\n",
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
    "kal_calcolo_mensile: calcola la dichiarazione mensile di un mese per un elenco di ditte e ne "
    "mostra il resoconto.\n"
    "uso: kal_calcolo_mensile --radice CARTELLA --anno AAAA --mese MM [--lettera L] DITTA...\n"
    "  --radice CARTELLA  cartella dell'installazione (dati in CARTELLA/dati, lavoro in "
    "CARTELLA/home)\n"
    "  --anno AAAA        anno della dichiarazione\n"
    "  --mese MM          mese della dichiarazione, da 1 a 12\n"
    "  --lettera L        sezione: D dipendenti (predefinita), C collaboratori, P percipienti, I "
    "pubblici dipendenti, E ex ENPALS, M agricoli, T tutte\n"
    "  DITTA...           codici delle ditte da calcolare, da 1 a 9999\n"
    "  --help, -h         mostra questo aiuto\n";

int main(int argc, char** argv) {
    // What the front prints reaches the terminal, or its file, in UTF-8.
    kal::base::usciteStandardUtf8();
    if (kal::base::aiutoRichiesto(argc, argv, AIUTO)) return 0;
    std::string radice;
    int anno = 0, mese = 0;
    char lettera = 'D';
    std::vector<int> ditte;
    for (int i = 1; i < argc; ++i) {
        const bool conValore = i + 1 < argc;
        if (std::strcmp(argv[i], "--radice") == 0 && conValore) {
            radice = argv[++i];
        } else if (std::strcmp(argv[i], "--anno") == 0 && conValore) {
            if (!numero(argv[++i], 1900, 2999, anno)) return uso(argv[0]);
        } else if (std::strcmp(argv[i], "--mese") == 0 && conValore) {
            if (!numero(argv[++i], 1, 12, mese)) return uso(argv[0]);
        } else if (std::strcmp(argv[i], "--lettera") == 0 && conValore) {
            const char* l = argv[++i];
            if (std::strlen(l) != 1 || std::strchr("DCTPIEM", l[0]) == nullptr) return uso(argv[0]);
            lettera = l[0];
        } else {
            int ditta = 0;
            if (!numero(argv[i], 1, 9999, ditta)) return uso(argv[0]);
            ditte.push_back(ditta);
        }
    }
    if (radice.empty() || anno == 0 || mese == 0 || ditte.empty()) return uso(argv[0]);
    if (std::string errore; !kal::app::apriInstallazione(radice, errore)) {
        std::fprintf(stderr, "impossibile preparare l'installazione in %s: %s\n", radice.c_str(),
                     errore.c_str());
        return 1;
    }

    if (const std::string errore = kal::env::erroreRadici(); !errore.empty()) {
        std::fprintf(stderr, "%s\n", errore.c_str());
        return 1;
    }
    // The run writes the declaration archives in each company's folder of the labour area and
    // its work files in the work folder: a folder missing or read-only fails the run before it
    // starts, with the folder named.
    {
        std::vector<std::pair<std::string, std::string>> cartelle = {
            {"radice dei dati", kal::env::radiceDati()},
            {"cartella di lavoro", kal::env::percorsoReale(kal::env::KalGetEnv32("HOME"))}};
        for (int ditta : ditte) {
            char logico[32];
            std::snprintf(logico, sizeof logico, "/usr/lav/%04d", ditta);
            char nome[32];
            std::snprintf(nome, sizeof nome, "azienda %04d", ditta);
            cartelle.emplace_back(nome, kal::env::percorsoReale(logico));
        }
        for (const auto& [nome, cartella] : cartelle) {
            if (const std::string errore = kal::env::erroreCartellaScrivibile(cartella);
                !errore.empty()) {
                std::fprintf(stderr, "%s: %s: calcolo non eseguito\n", nome.c_str(),
                             errore.c_str());
                return 1;
            }
        }
    }
    std::printf("Radice dei programmi: %s\n", kal::env::radiceProgrammi().c_str());
    std::printf("Radice dei dati: %s\n", kal::env::radiceDati().c_str());
    // The companies of the run go to the engine as a selection file, one code per line.
    const std::string selezione = kal::env::KalGetEnv32("HOME") + "/calcolo_mensile.sel";
    {
        std::ofstream f(kal::env::percorsoReale(selezione));
        for (int ditta : ditte)
            f << ditta << "\n";
        f.close();
        if (!f) {
            std::fprintf(stderr, "impossibile scrivere %s: %s\n", selezione.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    std::vector<char> parametri(LUNGHEZZA_PARAMETRI, ' ');
    kal::pds::setTesto(parametri.data(), kal::pds::parametri::PAR_SEZIONE, std::string(1, lettera));
    kal::pds::setIntero(parametri.data(), kal::pds::parametri::PAR_ANNO, anno);
    kal::pds::setIntero(parametri.data(), kal::pds::parametri::PAR_MESE, mese);
    kal::pds::setIntero(parametri.data(), kal::pds::parametri::PAR_ULTIMO_MESE, mese);

    std::printf("Calcolo della denuncia %02d/%04d, sezione %c, aziende:", mese, anno, lettera);
    for (int ditta : ditte)
        std::printf(" %04d", ditta);
    std::printf("\n");
    int32_t contatore = 0;
    const uint64_t risultato =
        fnCalcoloMensilizzazioneW32(parametri.data(), static_cast<int32_t>(ditte.size()),
                                    selezione.c_str(), 0, "", 0, &contatore, &stampaRigaReport, 0);
    const int32_t esito = static_cast<int32_t>(static_cast<uint32_t>(risultato));
    std::printf("\nEsito: %d, messaggi: %d\n", esito, contatore);
    int letture = 0;
    for (int ditta : ditte)
        letture |= kal::app::stampaRecordMese(ditta, anno, mese, stdout);
    return esito != 0 || letture != 0 ? 1 : 0;
}
