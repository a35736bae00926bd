#include "vista_download.hpp"

#include "update_agent/finestra_download.hpp"
#include "update_agent/registro.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace kal::update {

namespace {

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

QColor colore(Colore c) {
    return QColor(Rosso(c), Verde(c), Blu(c));
}

// Sizes of the window are kept in twips, as the layout gives them: 15 twips a pixel.
int px(int twips) {
    return twips / 15;
}

class DialogoDownload : public QDialog {
  public:
    explicit DialogoDownload(ModelloFinestraDownload& m) : modello_(m) {
        setWindowTitle(qt(m.Caption()));
        setFixedSize(px(9495), px(5600));
        QFont tahoma("Tahoma", 8);
        setFont(tahoma);
        setStyleSheet("QDialog { background: white; }");
        griglia_ = new QTableWidget(this);
        griglia_->setGeometry(px(120), px(120), px(9255), px(4275));
        griglia_->setColumnCount(5);
        griglia_->setHorizontalHeaderLabels({"", "Aggiornamento", "Versione", "Stato", ""});
        griglia_->horizontalHeader()->setStretchLastSection(true);
        griglia_->verticalHeader()->hide();
        griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        etichetta0_ = new QLabel(this);
        etichetta0_->setGeometry(px(960), px(4560), px(6900), px(300));
        etichetta1_ = new QLabel(this);
        etichetta1_->setGeometry(px(960), px(4860), px(6900), px(300));
        QFont grande("Tahoma", 10);
        etichetta0_->setFont(grande);
        etichetta1_->setFont(grande);
        pulsante_ = new QPushButton(this);
        pulsante_->setGeometry(px(8100), px(4680), px(1215), px(435));
        QFont grassetto("Tahoma", 8);
        grassetto.setBold(true);
        pulsante_->setFont(grassetto);
        connect(pulsante_, &QPushButton::clicked, this, [this] {
            if (chiudibile()) accept();
        });
        connect(&timer_, &QTimer::timeout, this, [this] {
            modello_.TimerTick();
            aggiorna();
        });
        modello_.Form_Load();
        aggiorna();
    }

  protected:
    void closeEvent(QCloseEvent* e) override {
        if (chiudibile())
            e->accept();
        else
            e->ignore();
    }
    void reject() override {
        if (chiudibile()) QDialog::reject();
    }

  private:
    bool chiudibile() {
        const bool si =
            modello_.CanClose([this](const std::string& testo, const std::string& titolo) {
                return QMessageBox::question(this, qt(titolo), qt(testo),
                                             QMessageBox::Yes | QMessageBox::No,
                                             QMessageBox::No) == QMessageBox::Yes;
            });
        aggiorna();
        return si;
    }

    void aggiorna() {
        const auto& righe = modello_.Righe();
        griglia_->setRowCount(static_cast<int>(righe.size()));
        static const char* ICONE[] = {"\xe2\x97\x8b", "\xe2\x9c\x93", "\xe2\x86\x93"};
        for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
            const RigaDownload& riga = righe[static_cast<std::size_t>(r)];
            const int icona = riga.icona >= 0 && riga.icona <= 2 ? riga.icona : 0;
            griglia_->setItem(r, 0, new QTableWidgetItem(QString::fromUtf8(ICONE[icona])));
            auto* descrizione = new QTableWidgetItem(qt(riga.descrizione));
            QFont f = descrizione->font();
            f.setBold(true);
            descrizione->setFont(f);
            griglia_->setItem(r, 1, descrizione);
            auto* versione = new QTableWidgetItem(qt(riga.versione));
            versione->setTextAlignment(Qt::AlignCenter);
            griglia_->setItem(r, 2, versione);
            griglia_->setItem(r, 3, new QTableWidgetItem(qt(riga.testoStato)));
            griglia_->setItem(r, 4, new QTableWidgetItem(qt(riga.descrizioneLunga)));
        }
        etichetta0_->setText(qt(modello_.Etichetta0()));
        etichetta1_->setText(qt(modello_.Etichetta1()));
        pulsante_->setText(qt(modello_.CaptionPulsante()));
        const ColoriPulsante c =
            ColoriSchema(modello_.SchemaPulsante(), modello_.SfondoPulsante(), RGB(0, 0, 0));
        pulsante_->setStyleSheet(QString("QPushButton { background: %1; color: %2; border: 1px "
                                         "solid %3; }")
                                     .arg(colore(shade(c.F, 12)).name(), colore(c.T).name(),
                                          colore(shade(c.S, -26)).name()));
        if (modello_.TimerAttivo() && !timer_.isActive())
            timer_.start(modello_.IntervalloTimerMs());
        if (!modello_.TimerAttivo()) timer_.stop();
        if (modello_.Puntatore() == 0)
            unsetCursor();
        else
            setCursor(modello_.Puntatore() == 11 ? Qt::WaitCursor : Qt::BusyCursor);
    }

    ModelloFinestraDownload& modello_;
    QTableWidget* griglia_;
    QLabel* etichetta0_;
    QLabel* etichetta1_;
    QPushButton* pulsante_;
    QTimer timer_;
};

bool schermoDisponibile() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* s = std::getenv(v); s != nullptr && *s != '\0') return true;
    return false;
}

}  // namespace

void FinestraDownloadQt::Mostra(UpdHlp& hlp, const ModuleTable& moduli,
                                const std::vector<QueueEntry>& voci, const std::string& cartella,
                                const std::string& nomeProdotto) {
    if (!schermoDisponibile()) {
        LogMessage("Nessuno schermo: finestra dei download non mostrata", "PublishUpdates", 2);
        return;
    }
    std::unique_ptr<QApplication> applicazione;
    if (QApplication::instance() == nullptr)
        applicazione = std::make_unique<QApplication>(argc_, argv_);
    ModelloFinestraDownload modello(hlp, moduli, voci, cartella, nomeProdotto);
    DialogoDownload dialogo(modello);
    dialogo.exec();
}

}  // namespace kal::update
