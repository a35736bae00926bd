// KalUpdateAgent: started by the suite with "P=<product code>" and the flags AUTO, SHOW, HIT; one
// run checks the product against the local update service, publishes what the service downloaded
// and ends with the run's exit code.
//
//   KalUpdateAgent [--pacchetti CARTELLA] P=<codice prodotto> [AUTO] [SHOW] [HIT]
//
// With --pacchetti the packages are taken from CARTELLA, a local folder that stands for the
// update service and its downloads: its regular files, the packages "*.zip" and their documents,
// are published as the service's would be, and the folder itself is left as it is. An argument
// the agent does not know, or a product code missing, prints the usage; an unknown argument ends
// the run at once with exit code 2.

#include "update_agent/esecuzione_agente.hpp"
#include "update_agent/servizio_cartella_locale.hpp"
#include "vista_download.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#include "platform/base/testi.hpp"

namespace {

void uso(const char* programma) {
    std::fprintf(stderr, "uso: %s [--pacchetti CARTELLA] P=<codice prodotto> [AUTO] [SHOW] [HIT]\n",
                 programma);
}

}  // namespace

// The help of --help, one line of meaning for each option.
constexpr const char* AIUTO =
    "KalUpdateAgent: controlla gli aggiornamenti di un prodotto presso il servizio locale e "
    "pubblica quanto scaricato.\n"
    "uso: KalUpdateAgent [--pacchetti CARTELLA] P=<codice prodotto> [AUTO] [SHOW] [HIT]\n"
    "  --pacchetti CARTELLA  cartella locale che fa da servizio: i suoi file (pacchetti \"*.zip\" "
    "e documenti) sono pubblicati, la cartella resta com'\xe8\n"
    "  P=CODICE              codice del prodotto da controllare (obbligatorio)\n"
    "  AUTO                  aggiornamento automatico: la verifica \xe8 messa in coda presso il "
    "servizio\n"
    "  SHOW                  mostra la finestra dell'aggiornamento\n"
    "  HIT                   chiamata HIT: non supportata, l'esecuzione termina con il codice -98\n"
    "  --help, -h            mostra questo aiuto\n";

int main(int argc, char** argv) {
    // What the front prints reaches the terminal, or its file, in UTF-8.
    kal::base::usciteStandardUtf8();
    if (kal::base::aiutoRichiesto(argc, argv, AIUTO)) return 0;
    using namespace kal::update;
    std::error_code ec;
    std::filesystem::path programma = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) programma = std::filesystem::absolute(argv[0], ec);
    // The folder of packages is taken out of the arguments whole (it may hold blanks); the rest is
    // the suite's command line.
    std::string cartellaPacchetti;
    std::vector<char*> argomenti{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pacchetti") == 0) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                uso(argv[0]);
                return 2;
            }
            cartellaPacchetti = argv[++i];
        } else {
            argomenti.push_back(argv[i]);
        }
    }
    const Args riga = Args::DaProcesso(static_cast<int>(argomenti.size()), argomenti.data());
    if (!riga.NonCompresi.empty()) {
        for (const std::string& t : riga.NonCompresi)
            std::fprintf(stderr, "argomento non riconosciuto: %s\n", t.c_str());
        uso(argv[0]);
        return 2;
    }
    // A run without a product code goes on to its own exit code (and log lines); the usage says
    // what was missing.
    if (riga.ProductCode.empty()) uso(argv[0]);
    FinestraDownloadQt finestra(argc, argv);
    AmbienteAgente ambiente{programma, [] { return CreaClientHttp(); }, &finestra};
    if (!cartellaPacchetti.empty())
        ambiente.creaHelper = [cartellaPacchetti] {
            return CreaServizioCartellaLocale(cartellaPacchetti);
        };
    return EseguiAgente(riga, ambiente);
}
