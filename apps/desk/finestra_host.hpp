#pragma once
// The host window of the desk: the container in which a job shows its forms. It has the standard
// toolbar of the embedded form, a header with the current company, a side panel with the jobs the
// host can open, and a status bar with the application context's text.
//
// It answers the jobs' container commands: "RichiestaAltezzaForm" (the height of the central
// area in twips), "DisabilitaOutLookBar" / "AbilitaOutLookBar" (the side panel off and on) and
// "REFRESHSTATOA" (the header read again from the labour company register).

#include <QMainWindow>
#include <memory>
#include <string>

#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/contenitore_host.hpp"
#include "platform/shell/i_main_gest.hpp"

class QDockWidget;
class QLabel;
class QListWidget;
class QStackedWidget;

namespace kal::ui {
class BarraStandard;
}

namespace kal::desk_host {

class FinestraHost : public QMainWindow, public shell::ContenitoreHost {
    Q_OBJECT
  public:
    // `ditta`: the host's current company (0 none).
    explicit FinestraHost(int ditta = 0, QWidget* genitore = nullptr);
    ~FinestraHost() override;

    // Creates the job of a ProgID and shows it with (this window, False[, month]). The job is
    // released when its Show returns without a form embedded here, or when the window closes.
    // False (with a message) when no job of that ProgID can be created or one is running.
    bool apriJob(const std::string& progId, std::optional<int> mese = std::nullopt);
    shell::IMainGest* job() const { return job_.get(); }
    shell::IMainForm* formIncorporata() const { return form_; }
    bool pannelloAbilitato() const;
    QString intestazione() const;

    // ContenitoreHost.
    bool Comando(std::string_view nome, int32_t flag, int32_t* argomento = nullptr) override;
    int32_t CodiceAziendaCorrente() const override { return ditta_; }
    void KeyDownForm(int16_t codiceTasto, int16_t maiuscole) override;
    void KeyUpForm(int16_t codiceTasto, int16_t maiuscole) override;
    void StdTbChange(const shell::StatoBarraStandard& stato) override;
    void IncorporaForm(shell::IMainForm& form) override;
    void RimuoviForm(shell::IMainForm& form) override;
    uint32_t FinestraContenitore() const override;

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void aggiornaIntestazione();
    void aggiornaElencoJob();
    void eseguiAzione(const QString& nome);

    int ditta_;
    QLabel* intestazione_;
    QStackedWidget* area_;
    QWidget* vuota_;
    ui::BarraStandard* barra_;
    QDockWidget* pannello_;
    QListWidget* elencoJob_;
    std::unique_ptr<shell::IMainGest> job_;
    shell::IMainForm* form_ = nullptr;
    shell::OsservatoreApplicazione osservatore_;
};

}  // namespace kal::desk_host
