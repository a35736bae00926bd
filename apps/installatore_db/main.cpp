// KalDbInstaller: installs the suite's database server instance through the outside installer
// beside it and writes the connection file "etc/sql.ini". No arguments.

#include "db_installer/installatore.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/cp1252.hpp"

#include <QApplication>
#include <QMessageBox>

#include <sys/utsname.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include "platform/base/testi.hpp"

namespace {

using kal::base::GenereMessaggio;

QString testo(const std::string& cp1252) {
    return QString::fromStdString(kal::core::cp1252AUtf8(cp1252));
}

// Message boxes on the display.
class MessaggiQt final : public kal::base::ServizioMessaggi {
  public:
    int mostra(const kal::base::Messaggio& m) override {
        if (m.genere == GenereMessaggio::Domanda)
            return QMessageBox::question(nullptr, testo(m.titolo), testo(m.testo),
                                         QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::No) == QMessageBox::Yes
                       ? 0
                       : 1;
        if (m.genere == GenereMessaggio::Errore)
            QMessageBox::critical(nullptr, testo(m.titolo), testo(m.testo));
        else
            QMessageBox::information(nullptr, testo(m.titolo), testo(m.testo));
        return 0;
    }
};

// Terminal lines; a question waits for an answer and takes No unless the user types yes.
class MessaggiTerminale final : public kal::base::ServizioMessaggi {
  public:
    int mostra(const kal::base::Messaggio& m) override {
        std::cout << kal::core::cp1252AUtf8(m.titolo) << ": " << kal::core::cp1252AUtf8(m.testo);
        if (m.genere != GenereMessaggio::Domanda) {
            std::cout << std::endl;
            return 0;
        }
        std::cout << " [s/N] " << std::flush;
        std::string risposta;
        std::getline(std::cin, risposta);
        return risposta == "s" || risposta == "S" || risposta == "si" ? 0 : 1;
    }
};

bool schermoDisponibile() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* s = std::getenv(v); s != nullptr && *s != '\0') return true;
    return false;
}

}  // namespace

// The help of --help, one line of meaning for each option.
constexpr const char* AIUTO =
    "KalDbInstaller: installa l'istanza del server di database della suite con l'installatore che "
    "le sta accanto e scrive il file di connessione \"etc/sql.ini\".\n"
    "uso: KalDbInstaller\n"
    "  non ha opzioni: le impostazioni sono in \"KalDbInstaller.ini\" accanto al programma\n"
    "  --help, -h         mostra questo aiuto\n";

int main(int argc, char** argv) {
    // What the front prints reaches the terminal, or its file, in UTF-8.
    kal::base::usciteStandardUtf8();
    if (kal::base::aiutoRichiesto(argc, argv, AIUTO)) return 0;
    using namespace kal::dbinstaller;
    std::error_code ec;
    std::filesystem::path programma = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) programma = std::filesystem::absolute(argv[0], ec);
    std::unique_ptr<QApplication> applicazione;
    std::unique_ptr<kal::base::ServizioMessaggi> messaggi;
    if (schermoDisponibile()) {
        applicazione = std::make_unique<QApplication>(argc, argv);
        messaggi = std::make_unique<MessaggiQt>();
    } else {
        messaggi = std::make_unique<MessaggiTerminale>();
    }
    kal::base::impostaServizioMessaggi(messaggi.get());
    ServiziInstallatore servizi;
    servizi.cartellaProgramma = programma.parent_path();
    servizi.impostazioni =
        LeggiImpostazioniInstallatore(servizi.cartellaProgramma / "KalDbInstaller.ini");
    servizi.larghezzeProcessori = []() -> std::optional<std::vector<std::string>> {
        utsname u{};
        if (::uname(&u) != 0) return std::nullopt;
        const std::string macchina = u.machine;
        if (macchina == "x86_64" || macchina == "aarch64" || macchina == "ppc64le" ||
            macchina == "s390x" || macchina == "riscv64")
            return std::vector<std::string>{"64"};
        if (macchina == "i386" || macchina == "i686" || macchina.rfind("arm", 0) == 0)
            return std::vector<std::string>{"32"};
        return std::nullopt;
    };
    EseguiInstallatore(servizi);
    kal::base::impostaServizioMessaggi(nullptr);
    return 0;
}
