// Merges two to ten UniEmens files into one, as the desk's merge does, from the command line:
//
//   kal_unione_uniemens [--radice DIR] [--solo-aziendale] --uscita FILE FILE1 FILE2 [... FILE10]
//
// File 1 is the base. The save dialog is answered with the output path; a company-level conflict
// is answered yes, as every question of an unattended run; the merge report is printed. Exit
// status 0 when the merged file was saved, 1 when it was not, 2 for a command line not valid.

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/desk/presentatori_console.hpp"
#include "filing_desk/file/c_unione_tele.hpp"
#include "platform/base/testi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_unione.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace {

namespace lu = kal::pds::lavmente_unione;

constexpr const char* USO =
    "uso: kal_unione_uniemens [--radice DIR] [--solo-aziendale] --uscita FILE FILE1 FILE2 "
    "[... FILE10]\n";

// The path the save dialog is answered with.
class SalvataggioIndicato : public kal::desk::DialogoSalvataggio {
  public:
    explicit SalvataggioIndicato(std::string percorso) : percorso_(std::move(percorso)) {}
    std::string Scegli(const kal::desk::RichiestaSalvataggio&, uint32_t) override {
        return percorso_;
    }

  private:
    std::string percorso_;
};

// Qt's folder of run-time files, private to the user, when the environment names none.
void cartellaRuntime() {
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
    const std::string cartella = "/tmp/kal-runtime-" + std::to_string(getuid());
    struct stat st {};
    if (mkdir(cartella.c_str(), 0700) != 0 && errno != EEXIST) return;
    if (lstat(cartella.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & 077) != 0)
        return;
    setenv("XDG_RUNTIME_DIR", cartella.c_str(), 1);
}

}  // namespace

// The help of --help, one line of meaning for each option.
constexpr const char* AIUTO =
    "kal_unione_uniemens: unisce da due a dieci file UniEmens in uno solo e ne stampa il "
    "resoconto.\n"
    "uso: kal_unione_uniemens [--radice CARTELLA] [--solo-aziendale] --uscita FILE FILE1 FILE2 "
    "[... FILE10]\n"
    "  --radice CARTELLA  cartella dell'installazione (senza, quella dell'ambiente)\n"
    "  --solo-aziendale   unisce soltanto le denunce aziendali\n"
    "  --uscita FILE      file unito da scrivere\n"
    "  FILE1 FILE2 ...    file da unire; il primo \xe8 la base\n"
    "  --help, -h         mostra questo aiuto\n";

int main(int argc, char** argv) {
    // What the front prints reaches the terminal, or its file, in UTF-8.
    kal::base::usciteStandardUtf8();
    if (kal::base::aiutoRichiesto(argc, argv, AIUTO)) return 0;
    std::string radice, uscita;
    bool soloAziendale = false;
    std::vector<std::string> file;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--radice" || a == "--uscita") && i + 1 < argc) {
            (a == "--radice" ? radice : uscita) = argv[++i];
        } else if (a == "--solo-aziendale") {
            soloAziendale = true;
        } else if (!a.empty() && a[0] != '-') {
            file.push_back(a);
        } else {
            std::fprintf(stderr, "kal_unione_uniemens: argomento non valido: %s\n%s", a.c_str(),
                         USO);
            return 2;
        }
    }
    if (uscita.empty() || file.size() < 2 || file.size() > std::size_t(lu::FILE_DA_UNIRE)) {
        std::fprintf(stderr, "%s", USO);
        return 2;
    }
    for (const std::string& f : file) {
        if (f.size() > lu::AGGFILE.lunghezza) {
            std::fprintf(stderr, "kal_unione_uniemens: percorso troppo lungo: %s\n", f.c_str());
            return 2;
        }
    }
    if (!radice.empty()) {
        std::error_code e;
        const std::string assoluta = std::filesystem::absolute(radice, e).lexically_normal();
        if (e || !std::filesystem::is_directory(assoluta, e)) {
            std::fprintf(stderr, "kal_unione_uniemens: radice dei programmi non trovata: %s\n",
                         radice.c_str());
            return 2;
        }
        setenv("KAL_RADICE_PROGRAMMI", assoluta.c_str(), 1);
        kal::env::impostaRadiceProgrammi(assoluta);
    }
    if (const std::string radici = kal::env::erroreRadici(); !radici.empty()) {
        std::fprintf(stderr, "kal_unione_uniemens: %s\n", radici.c_str());
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    cartellaRuntime();
    QApplication app(argc, argv);

    kal::toolbox::AISRecord opzioni(lu::tracciato);
    kal::pds::setTesto(opzioni.Dati(), kal::pds::lavmente::TMPCEVID, soloAziendale ? "S" : "N");
    for (std::size_t n = 0; n < file.size(); ++n) {
        kal::pds::setTesto(opzioni.Dati(), lu::AGGFILE, file[n], int(n));
        kal::pds::setTesto(opzioni.Dati(), lu::AGGNOMEFILE,
                           std::filesystem::path(file[n]).filename().string(), int(n));
    }
    kal::desk_host::PresentatoreReportConsole report;
    kal::ui::impostaPresentatoreReport(&report);
    SalvataggioIndicato salvataggio(std::filesystem::absolute(uscita).string());
    kal::desk::impostaDialogoSalvataggio(&salvataggio);

    kal::desk::cUnioneTele unione;
    unione.RecOpzioni(&opzioni);
    unione.UnisciFileTelematici();

    kal::desk::impostaDialogoSalvataggio(nullptr);
    kal::ui::impostaPresentatoreReport(nullptr);
    if (unione.FileSalvato().empty()) return 1;
    std::printf("File UniEmens unito: %s\n", unione.FileSalvato().c_str());
    return 0;
}
