#pragma once
// frmValAutUniemens, the window "Uniemens Individuale Automatico": the run kind and the file, the
// proxy and the validator's path (expanded form), the installer frame while the validator is not
// ready, the validator's console output during a run and the outcome page after it. Its state
// and its members are those of `ValidazioneAutomatica`; the window shows them and forwards the
// user's commands, and its 200 ms timer watches the run.

#include <QDialog>
#include <QTimer>

#include "filing_desk/file/c_val_aut_uniem.hpp"
#include "filing_desk/file/validazione_automatica.hpp"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace kal::ui {
class KalInput;
class KalLavOpzioni;
}  // namespace kal::ui

namespace kal::desk {

class frmValAutUniemens : public QDialog {
  public:
    explicit frmValAutUniemens(ValidazioneAutomatica& stato, QWidget* genitore = nullptr);

    // Visibility and enabling by phase and form, and the texts of the outcome.
    void sbAbilitaDisabilita();
    void sbAbilitaDisabilitaCmdElabora();

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    void sbAttachDetachCtls(bool aggancia);
    // "Elabora" (a run without the forcing data) or "Forza elaborazione".
    void sbAvvia(bool forzata);
    void sbConfermaInput();
    void sbLayout();
    void TimerElabora_Timer();
    void sbScegliFile(ui::KalInput* input, const QString& titolo, const QString& filtro);
    void sbApriRisultato(std::string_view suffisso);

    ValidazioneAutomatica& stato_;
    QTimer TimerElabora;
    // The form the window was last sized for: -1 none yet, 0 expanded, 1 compact.
    int formaMostrata_ = -1;
    QGroupBox* fraFile = nullptr;
    ui::KalLavOpzioni* KalLavOpzioni = nullptr;
    ui::KalInput* inputFile_ = nullptr;
    QPushButton* cmdGestOpz = nullptr;
    QGroupBox* fraProxy = nullptr;
    ui::KalInput* inputServer_ = nullptr;
    ui::KalInput* inputPorta_ = nullptr;
    ui::KalInput* inputUtente_ = nullptr;
    ui::KalInput* inputDominio_ = nullptr;
    QLineEdit* txtPassword = nullptr;
    QGroupBox* fraExe = nullptr;
    ui::KalInput* inputExe_ = nullptr;
    QGroupBox* fraInstExe = nullptr;
    QLabel* lblNoProgram = nullptr;
    QPushButton* cmdInstallaExe = nullptr;
    QGroupBox* fraElaborazione = nullptr;
    QLabel* lblElaborazione = nullptr;
    QPlainTextEdit* console_ = nullptr;
    QGroupBox* fraEsito = nullptr;
    QLabel* lblEsito = nullptr;
    QLabel* lblEsitoDett = nullptr;
    QTextBrowser* wbMSg = nullptr;
    QPushButton* CmdEsito = nullptr;
    QPushButton* CmdXml = nullptr;
    QPushButton* CmdPosContr = nullptr;
    QPushButton* CmdElabora = nullptr;
    QPushButton* CmdForza = nullptr;
    QPushButton* CmdInterrompi = nullptr;
    QPushButton* CmdRitorna = nullptr;
    QPushButton* cmdSoloEsito = nullptr;
};

// The desk's presenter: the window, modal.
class PresentatoreFinestraValidazione : public PresentatoreValidazione {
  public:
    void mostra(ValidazioneAutomatica& finestra) override;
};

}  // namespace kal::desk
