#include "filing_desk/file/frm_val_aut_uniemens.hpp"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <fstream>

#include "filing_desk/core/debug_attivo.hpp"
#include "filing_desk/core/log_applicazione.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_lav_opzioni.hpp"

namespace kal::desk {

namespace {

// Window sizes of the two forms, in twips (15 a pixel).
constexpr int TWIPS_PER_PIXEL = 15;
constexpr int LARGHEZZA_MINIMA = 13000 / TWIPS_PER_PIXEL;
constexpr int ALTEZZA_COMPATTA = 2600 / TWIPS_PER_PIXEL;
constexpr int ALTEZZA_ESTESA = 10000 / TWIPS_PER_PIXEL;
constexpr int INTERVALLO_TIMER_MS = 200;

QString testo(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

ui::KalInput* input(const char* campo, int indice, int tipo, int lunghezza, QWidget* genitore) {
    auto* i = new ui::KalInput(genitore);
    i->KalMacro(campo);
    i->Index(indice);
    i->KalTipo(tipo);
    i->KalLenL(lunghezza);
    return i;
}

QHBoxLayout* riga(const QString& etichetta, QWidget* campo) {
    auto* r = new QHBoxLayout;
    r->addWidget(new QLabel(etichetta));
    r->addWidget(campo, 1);
    return r;
}

QString colore(const ColoreEsito& c) {
    return QString("color: rgb(%1,%2,%3)").arg(c.rosso).arg(c.verde).arg(c.blu);
}

}  // namespace

void PresentatoreFinestraValidazione::mostra(ValidazioneAutomatica& finestra) {
    frmValAutUniemens f(finestra);
    f.exec();
}

frmValAutUniemens::frmValAutUniemens(ValidazioneAutomatica& stato, QWidget* genitore)
    : QDialog(genitore), stato_(stato) {
    setWindowTitle("Uniemens Individuale Automatico");
    auto* principale = new QVBoxLayout(this);

    fraFile = new QGroupBox(this);
    auto* file = new QVBoxLayout(fraFile);
    auto* modalita = new QHBoxLayout;
    KalLavOpzioni = new ui::KalLavOpzioni(fraFile);
    KalLavOpzioni->KalMacro("M_MODALITA");
    KalLavOpzioni->ElencoVoci(
        core::utf8ACp1252("Vali&da file e genera Flusso Uniemens Integrato;V|&Prova di "
                          "validazione Flusso Uniemens Integrato;P|"));
    cmdGestOpz = new QPushButton("    Opzioni...", fraFile);
    cmdGestOpz->setToolTip("Opzioni...");
    modalita->addWidget(KalLavOpzioni, 1);
    modalita->addWidget(cmdGestOpz);
    file->addLayout(modalita);
    inputFile_ = input("M_PATHXMLUNIEMENS", 3, 0, 256, fraFile);
    inputFile_->KalAzioni("F5;Selezione file XML;F5;True|");
    file->addLayout(riga("File da elaborare", inputFile_));
    principale->addWidget(fraFile);

    fraProxy = new QGroupBox(this);
    auto* proxy = new QVBoxLayout(fraProxy);
    proxy->addWidget(new QLabel(testo(
        "Attenzione: impostare i parametri di collegamento solo se l'accesso agli archivi "
        "dell'INPS da questa stazione di lavoro non è riuscito e si accede ad Internet tramite "
        "Server Proxy.")));
    inputServer_ = input("M_SERVPRXY", 0, 0, 256, fraProxy);
    inputPorta_ = input("M_PORTA", 1, 1, 4, fraProxy);
    inputUtente_ = input("M_UTENTE", 2, 0, 50, fraProxy);
    inputDominio_ = input("M_DOMINIO", 4, 0, 256, fraProxy);
    txtPassword = new QLineEdit(fraProxy);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(16);
    proxy->addLayout(riga("Server Proxy (*)", inputServer_));
    proxy->addLayout(riga("Porta (*)", inputPorta_));
    proxy->addLayout(riga("Utente (**)", inputUtente_));
    proxy->addLayout(riga("Password (**)", txtPassword));
    proxy->addLayout(riga("Dominio (**)", inputDominio_));
    proxy->addWidget(new QLabel(testo(
        "(**) se necessario immettere Utente e Dominio attraverso i quali si accede alla rete "
        "locale")));
    principale->addWidget(fraProxy);

    fraExe = new QGroupBox(this);
    auto* exe = new QVBoxLayout(fraExe);
    inputExe_ = input("M_PATHEXE", 5, 0, 256, fraExe);
    inputExe_->KalAzioni("F5;Selezione file XML;F5;True|");
    exe->addLayout(riga("Programma Uniemens Individuale Automatico", inputExe_));
    principale->addWidget(fraExe);

    fraInstExe = new QGroupBox(this);
    auto* inst = new QVBoxLayout(fraInstExe);
    lblNoProgram = new QLabel(fraInstExe);
    cmdInstallaExe = new QPushButton(fraInstExe);
    inst->addWidget(lblNoProgram);
    inst->addWidget(cmdInstallaExe, 0, Qt::AlignHCenter);
    principale->addWidget(fraInstExe);

    fraElaborazione = new QGroupBox(this);
    auto* elab = new QVBoxLayout(fraElaborazione);
    lblElaborazione = new QLabel(fraElaborazione);
    console_ = new QPlainTextEdit(fraElaborazione);
    console_->setReadOnly(true);
    elab->addWidget(lblElaborazione);
    elab->addWidget(console_, 1);
    principale->addWidget(fraElaborazione, 1);

    fraEsito = new QGroupBox(this);
    auto* esito = new QVBoxLayout(fraEsito);
    lblEsito = new QLabel(fraEsito);
    lblEsitoDett = new QLabel(fraEsito);
    auto* risultati = new QHBoxLayout;
    CmdEsito = new QPushButton("Esito", fraEsito);
    CmdXml = new QPushButton("Mostra Xml", fraEsito);
    CmdPosContr = new QPushButton("Dati aziendali", fraEsito);
    risultati->addWidget(lblEsito, 1);
    risultati->addWidget(CmdEsito);
    risultati->addWidget(CmdXml);
    risultati->addWidget(CmdPosContr);
    esito->addLayout(risultati);
    esito->addWidget(lblEsitoDett);
    wbMSg = new QTextBrowser(fraEsito);
    wbMSg->setOpenLinks(false);
    esito->addWidget(wbMSg, 1);
    principale->addWidget(fraEsito, 1);

    auto* comandi = new QHBoxLayout;
    CmdElabora = new QPushButton("Elabora", this);
    CmdForza = new QPushButton("Forza elaborazione", this);
    CmdInterrompi = new QPushButton("Interrompi", this);
    CmdRitorna = new QPushButton("Ritorna", this);
    cmdSoloEsito = new QPushButton("mostra esito (debug)", this);
    comandi->addStretch(1);
    for (QPushButton* b : {CmdElabora, CmdForza, CmdInterrompi, CmdRitorna})
        comandi->addWidget(b);
    comandi->addStretch(1);
    comandi->addWidget(cmdSoloEsito);
    principale->addLayout(comandi);
    setMinimumWidth(LARGHEZZA_MINIMA);

    sbAttachDetachCtls(true);
    txtPassword->setText(testo(stato_.txtPassword));
    connect(txtPassword, &QLineEdit::textChanged,
            [this](const QString& t) { stato_.txtPassword = t.toStdString(); });
    connect(inputFile_, &ui::KalInput::textChanged, [this] {
        inputFile_->Conferma();
        sbAbilitaDisabilitaCmdElabora();
    });
    connect(inputFile_, &ui::KalInput::KalAzione, [this](int, const QString& tasto) {
        if (tasto == "F5")
            sbScegliFile(inputFile_, "Selezione file da elaborare", "File xml (*.xml)");
    });
    connect(inputExe_, &ui::KalInput::KalAzione, [this](int, const QString& tasto) {
        if (tasto == "F5")
            sbScegliFile(inputExe_, "Selezione il programma Uniemens Individuale Automatico",
                         "Programmi (*)");
    });
    connect(cmdGestOpz, &QPushButton::clicked, [this] {
        stato_.StateLC(!stato_.fnCompatta());
        sbAbilitaDisabilita();
    });
    connect(cmdInstallaExe, &QPushButton::clicked, [this] {
        stato_.cmdInstallaExe_Click();
        sbAbilitaDisabilitaCmdElabora();
        sbAbilitaDisabilita();
    });
    connect(CmdElabora, &QPushButton::clicked, [this] { sbAvvia(false); });
    connect(CmdForza, &QPushButton::clicked, [this] { sbAvvia(true); });
    connect(cmdSoloEsito, &QPushButton::clicked, [this] {
        stato_.sbElabora(true);
        sbAbilitaDisabilita();
    });
    connect(CmdInterrompi, &QPushButton::clicked, [this] {
        stato_.cmdInterrompi_Click();
        if (!stato_.TimerAttivo()) TimerElabora.stop();
        sbAbilitaDisabilita();
    });
    connect(CmdRitorna, &QPushButton::clicked, [this] {
        if (stato_.fnAvviatoConFile()) {
            close();
            return;
        }
        stato_.CmdRitorna_Click();
        sbAbilitaDisabilita();
    });
    connect(CmdEsito, &QPushButton::clicked, [this] { sbApriRisultato("_CC_Distinta.html"); });
    connect(CmdXml, &QPushButton::clicked, [this] { sbApriRisultato("_CC.xml.txt"); });
    connect(CmdPosContr, &QPushButton::clicked,
            [this] { sbApriRisultato("_CCExport_PosContributiva.html"); });
    connect(&TimerElabora, &QTimer::timeout, this, &frmValAutUniemens::TimerElabora_Timer);
    sbAbilitaDisabilitaCmdElabora();
    sbAbilitaDisabilita();
}

void frmValAutUniemens::sbAvvia(bool forzata) {
    sbConfermaInput();
    if (forzata)
        stato_.CmdForza_Click();
    else
        stato_.CmdElabora_Click();
    if (stato_.TimerAttivo()) TimerElabora.start(INTERVALLO_TIMER_MS);
    sbAbilitaDisabilita();
    if (stato_.CampoErrato() == "5" && inputExe_->isVisible()) inputExe_->setFocus();
}

void frmValAutUniemens::sbAttachDetachCtls(bool aggancia) {
    ui::ControlloCampo* controlli[] = {KalLavOpzioni, inputFile_,    inputServer_, inputPorta_,
                                       inputUtente_,  inputDominio_, inputExe_};
    for (ui::ControlloCampo* c : controlli)
        c->Aggancia(aggancia ? &stato_.RecordOpzioni() : nullptr);
}

void frmValAutUniemens::sbConfermaInput() {
    for (ui::KalInput* i :
         {inputFile_, inputServer_, inputPorta_, inputUtente_, inputDominio_, inputExe_})
        i->Conferma();
}

void frmValAutUniemens::sbAbilitaDisabilitaCmdElabora() {
    CmdElabora->setEnabled(stato_.fnElaboraAbilitato());
    cmdSoloEsito->setVisible(stato_.Fase() == 0 && fnIsDebugAttivo());
    cmdSoloEsito->setEnabled(CmdElabora->isEnabled());
}

void frmValAutUniemens::sbAbilitaDisabilita() {
    const int fase = stato_.Fase();
    const bool estesa = !stato_.fnCompatta();
    const bool pronta = stato_.fnPronta();
    fraElaborazione->setVisible(estesa && fase == 1);
    fraExe->setVisible(estesa && fase == 0 && pronta);
    fraProxy->setVisible(estesa && fase == 0 && pronta);
    fraInstExe->setVisible(estesa && fase == 0 && !pronta);
    fraEsito->setVisible(estesa && fase == 2);
    CmdElabora->setVisible(fase == 0);
    CmdInterrompi->setVisible(fase == 1);
    CmdRitorna->setVisible(fase == 2);
    CmdForza->setVisible(fase == 2 && stato_.CmdForzaVisibile());
    fraFile->setEnabled(fase == 0);
    inputFile_->setEnabled(fase == 0 && !stato_.fnAvviatoConFile());
    lblNoProgram->setText(testo(stato_.lblNoProgram()));
    cmdInstallaExe->setText(testo(stato_.cmdInstallaExe()));
    lblElaborazione->setText(testo(stato_.lblElaborazione()));
    lblEsito->setText(testo(stato_.lblEsito().testo));
    lblEsito->setStyleSheet(colore(stato_.lblEsito().colore));
    lblEsitoDett->setText(testo(stato_.lblEsitoDett().testo));
    lblEsitoDett->setStyleSheet(colore(stato_.lblEsitoDett().colore));
    CmdEsito->setVisible(stato_.CmdEsitoVisibile());
    CmdXml->setVisible(stato_.CmdXmlVisibile());
    CmdPosContr->setVisible(stato_.CmdPosContrVisibile());
    if (fase == 2 && !stato_.PaginaMostrata().empty()) {
        // The page is stored in the system's code page, as the validator's own pages are.
        std::ifstream in(stato_.PaginaMostrata(), std::ios::binary);
        const std::string pagina((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
        wbMSg->setHtml(testo(core::cp1252AUtf8(pagina)));
    } else {
        wbMSg->clear();
    }
    sbAbilitaDisabilitaCmdElabora();
    sbLayout();
}

void frmValAutUniemens::sbLayout() {
    // The height follows the form when it changes; in between the user sizes the window, never
    // below the form's height.
    const int altezza = stato_.fnCompatta() ? ALTEZZA_COMPATTA : ALTEZZA_ESTESA;
    setMinimumHeight(altezza);
    if (formaMostrata_ == static_cast<int>(stato_.fnCompatta())) return;
    formaMostrata_ = static_cast<int>(stato_.fnCompatta());
    if (!isMinimized() && !isMaximized()) resize(std::max(width(), LARGHEZZA_MINIMA), altezza);
}

void frmValAutUniemens::TimerElabora_Timer() {
    const bool inCorso = stato_.TimerElabora_Timer();
    console_->setPlainText(testo(stato_.UscitaValidatore()));
    if (!inCorso) TimerElabora.stop();
    sbAbilitaDisabilita();
}

void frmValAutUniemens::sbScegliFile(ui::KalInput* campo, const QString& titolo,
                                     const QString& filtro) {
    const QString scelto = QFileDialog::getOpenFileName(this, titolo, campo->text(), filtro);
    if (scelto.isEmpty()) return;
    campo->setText(scelto);
    campo->Conferma();
    sbAbilitaDisabilitaCmdElabora();
}

void frmValAutUniemens::sbApriRisultato(std::string_view suffisso) {
    // The file opens in the program the desktop associates with it; no command line is built.
    QDesktopServices::openUrl(QUrl::fromLocalFile(testo(stato_.fnFileRisultato(suffisso))));
}

void frmValAutUniemens::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void frmValAutUniemens::closeEvent(QCloseEvent* evento) {
    if (!stato_.fnInterrompiProcesso()) {
        evento->ignore();
        return;
    }
    TimerElabora.stop();
    sbAttachDetachCtls(false);
    evento->accept();
}

}  // namespace kal::desk
