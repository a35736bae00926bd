#include "platform/ui/scrittore_report.hpp"

#include <QApplication>
#include <filesystem>

#include "platform/base/testi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/ui/finestra_report.hpp"

namespace kal::ui {

namespace {

// Without another presenter the report is shown in its window, when there are windows at all.
class PresentatoreFinestra : public PresentatoreReport {
  public:
    void mostra(const std::string& percorso, const std::string& titolo) override {
        if (qApp == nullptr) return;
        FinestraReport finestra(QApplication::activeWindow());
        finestra.carica(percorso, titolo);
        finestra.exec();
    }
};

PresentatoreFinestra presentatoreFinestra;
PresentatoreReport* presentatoreInstallato = nullptr;

std::string cartellaReport() {
    const std::string home = env::KalGetEnv32("HOME");
    if (!home.empty()) return env::percorsoReale(home);
    return std::filesystem::temp_directory_path().string();
}

}  // namespace

void impostaPresentatoreReport(PresentatoreReport* presentatore) {
    presentatoreInstallato = presentatore;
}

PresentatoreReport& presentatoreReport() {
    return presentatoreInstallato != nullptr ? *presentatoreInstallato : presentatoreFinestra;
}

ScrittoreReport::~ScrittoreReport() {
    chiudi();
}

void ScrittoreReport::chiudi() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

int ScrittoreReport::Apri(const std::string& nomeFile) {
    chiudi();
    righe_ = 0;
    percorso_ = (std::filesystem::path(cartellaReport()) / nomeFile).string();
    file_ = std::fopen(percorso_.c_str(), "wb");
    return file_ != nullptr ? 0 : -1;
}

int ScrittoreReport::ScriviRiga(std::string_view testo, int genere) {
    if (file_ == nullptr) return -1;
    const std::string riga = base::testoUtf8(testo);
    if (std::fwrite(riga.data(), 1, riga.size(), file_) != riga.size()) return -1;
    if (std::fputs("\r\n", file_) < 0) return -1;
    ++righe_;
    return 0;
}

int ScrittoreReport::MostraReport() {
    if (percorso_.empty()) return -1;
    chiudi();
    presentatoreReport().mostra(percorso_, std::filesystem::path(percorso_).filename().string());
    return 0;
}

}  // namespace kal::ui
