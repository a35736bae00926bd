#include "vista_download.hpp"

#include "update_agent/finestra_download.hpp"
#include "update_agent/registro.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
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

// The caption of `larghezza` pixels or less, cut and ended with "..." when it does not fit.
QString tagliata(const QFontMetricsF& m, QString testo, double larghezza) {
    const auto misura = [&](const QString& t) { return m.size(Qt::TextShowMnemonic, t).width(); };
    if (misura(testo) <= larghezza) return testo;
    while (!testo.isEmpty() && misura(testo + "...") > larghezza)
        testo.chop(1);
    return testo + "...";
}

// The owner-drawn button: the look the button's rules give for its style and state, drawn step
// by step (faces, frames, lines, dots, the caption and the focus mark).
class PulsanteDisegnato : public QWidget {
  public:
    // The button loaded from the window's saved set, to which each property the window writes
    // later is reported.
    PulsanteDisegnato(QWidget* genitore, InsiemeSalvatoPulsante& salvato,
                      std::function<void()> click)
        : QWidget(genitore),
          click_(std::move(click)),
          proprieta_(&salvato, LeggiProprieta(salvato.Salvate())) {
        setFocusPolicy(Qt::StrongFocus);
        rilascio_.setSingleShot(true);
        connect(&rilascio_, &QTimer::timeout, this, [this] {
            comportamento_.RilascioSimulato();
            update();
        });
        applica();
    }
    // The pressed look for a moment, without a click.
    void SimulateClick() {
        comportamento_.SimulateClick();
        rilascio_.start(ComportamentoPulsante::RILASCIO_MS);
        update();
    }
    // The caption, colour scheme and back colour the window's state asks for; only those that
    // differ are written.
    void Imposta(const std::string& caption, int schema, Colore sfondo) {
        const ProprietaPulsante& p = proprieta_.Valori();
        if (p.Caption != caption) proprieta_.Caption(caption);
        if (p.ColorScheme != schema) proprieta_.ColorScheme(schema);
        if (p.BackColor != sfondo) proprieta_.BackColor(sfondo);
        applica();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const ProprietaPulsante& pr = proprieta_.Valori();
        CondizioniPulsante c;
        c.stile = pr.ButtonType;
        c.stato = comportamento_.Stato();
        c.abilitato = isEnabled();
        c.fuoco = comportamento_.MostraFuoco();
        c.predefinito = predefinito_;
        c.ShowFocusRect = pr.ShowFocusRect;
        c.W = width();
        c.H = height();
        QPainter p(this);
        QFont f = font();
        if (DidascaliaInGrassetto(c.stile)) f.setBold(true);
        p.setFont(f);
        const QFontMetricsF metrica(f);
        constexpr int CENTRO = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextExpandTabs;
        constexpr int SINISTRA = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        using T = Tratto::Tipo;
        for (const Tratto& t : DisegnoPulsante(c, colori_)) {
            p.setPen(colore(t.colore));
            switch (t.tipo) {
                case T::Riempi:
                    p.fillRect(t.x, t.y, t.x2, t.y2, colore(t.colore));
                    break;
                case T::Cornice:
                    if (t.x2 > 0 && t.y2 > 0) p.drawRect(t.x, t.y, t.x2 - 1, t.y2 - 1);
                    break;
                case T::Linea: {
                    // The end point is not drawn.
                    const int dx = (t.x2 > t.x) - (t.x2 < t.x), dy = (t.y2 > t.y) - (t.y2 < t.y);
                    if (dx != 0 || dy != 0) p.drawLine(t.x, t.y, t.x2 - dx, t.y2 - dy);
                    break;
                }
                case T::Punto:
                    p.drawPoint(t.x, t.y);
                    break;
                case T::Testo:
                case T::TestoPremuto:
                    p.drawText(QRect(t.x, t.y, t.x2, t.y2), CENTRO, caption_);
                    break;
                case T::Didascalia: {
                    if (pr.Acceleratore.empty()) {
                        p.drawText(QRect(t.x, t.y, t.x2, t.y2), CENTRO, caption_);
                        break;
                    }
                    // The shortcut label at the right edge, the caption left of it.
                    const QString etichetta = " (" + qt(pr.Acceleratore) + ")";
                    const int le =
                        static_cast<int>(std::ceil(metrica.horizontalAdvance(etichetta)));
                    const int inizio = c.W - le - 4;
                    p.drawText(QRect(inizio, 0, le + 4, c.H), SINISTRA, etichetta);
                    p.drawText(QRect(4, 0, std::max(0, inizio - 4), c.H), SINISTRA,
                               tagliata(metrica, caption_, inizio - 4));
                    break;
                }
                case T::Fuoco: {
                    QPen tratteggio(colore(t.colore));
                    tratteggio.setStyle(Qt::DotLine);
                    p.setPen(tratteggio);
                    if (t.x2 > 0 && t.y2 > 0) p.drawRect(t.x, t.y, t.x2 - 1, t.y2 - 1);
                    break;
                }
                case T::FuocoDidascalia: {
                    const QSizeF testo = metrica.size(Qt::TextShowMnemonic, caption_);
                    const RettangoloFuoco r = FuocoStile5(c.W, c.H, testo.width(), testo.height());
                    p.drawRect(r.x, r.y, r.larghezza - 1, r.altezza - 1);
                    break;
                }
            }
        }
    }
    // The window's shape: the style's corner pixels left out.
    void resizeEvent(QResizeEvent* e) override {
        QRegion forma(rect());
        for (const auto& [x, y] : PixelEsclusi(proprieta_.Valori().ButtonType, width(), height()))
            forma -= QRegion(x, y, 1, 1);
        setMask(forma);
        QWidget::resizeEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        comportamento_.Fuoco(true);
        update();
        QWidget::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        comportamento_.Fuoco(false);
        update();
        QWidget::focusOutEvent(e);
    }
    static int pulsante(Qt::MouseButton b) {
        return b == Qt::LeftButton    ? ComportamentoPulsante::SINISTRO
               : b == Qt::RightButton ? ComportamentoPulsante::DESTRO
                                      : 4;
    }
    void mousePressEvent(QMouseEvent* e) override {
        comportamento_.MouseDown(pulsante(e->button()));
        update();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) comportamento_.DoppioClick();
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        comportamento_.Larghezza = width();
        comportamento_.Altezza = height();
        const int b = e->buttons() & Qt::LeftButton ? ComportamentoPulsante::SINISTRO : 0;
        comportamento_.MouseMove(b, static_cast<float>(e->position().x()),
                                 static_cast<float>(e->position().y()));
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        comportamento_.MouseUp(pulsante(e->button()));
        if (rect().contains(e->position().toPoint())) cliccato();
        update();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // The arrows move the focus to the next or the previous control.
        const int codice = e->key() == Qt::Key_Left    ? 37
                           : e->key() == Qt::Key_Up    ? 38
                           : e->key() == Qt::Key_Right ? 39
                           : e->key() == Qt::Key_Down  ? 40
                                                       : 0;
        if (const int verso = ComportamentoPulsante::SpostamentoFuoco(codice); verso != 0) {
            focusNextPrevChild(verso > 0);
            return;
        }
        if (e->key() != Qt::Key_Space || e->isAutoRepeat()) return QWidget::keyPressEvent(e);
        comportamento_.KeyDown(ComportamentoPulsante::SPAZIO);
        update();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->key() != Qt::Key_Space || e->isAutoRepeat()) return QWidget::keyReleaseEvent(e);
        const auto prima = comportamento_.Eventi().size();
        comportamento_.KeyUp(ComportamentoPulsante::SPAZIO);
        segnala(prima);
        update();
    }

  private:
    // The look the properties give: caption, enabled, focus mark, colours.
    void applica() {
        const ProprietaPulsante& p = proprieta_.Valori();
        comportamento_.ShowFocusRect = p.ShowFocusRect;
        setEnabled(p.Enabled);
        caption_ = qt(p.Caption);
        colori_ = ColoriSchema(p.ColorScheme, p.BackColor, p.ForeColor);
        update();
    }
    void cliccato() {
        comportamento_.Enabled = isEnabled();
        const auto prima = comportamento_.Eventi().size();
        comportamento_.ClickFinestra();
        segnala(prima);
    }
    // Acts on a Click the behaviour raised since `prima`.
    void segnala(std::size_t prima) {
        const auto& ev = comportamento_.Eventi();
        for (std::size_t i = prima; i < ev.size(); ++i)
            if (ev[i] == ComportamentoPulsante::Evento::Click && click_) click_();
    }

    std::function<void()> click_;
    ProprietaScritte proprieta_;
    QTimer rilascio_;
    QString caption_;
    ColoriPulsante colori_ = ColoriSchema(2, RGB(240, 240, 240), RGB(0, 0, 0));
    // The agent's window names no default button.
    bool predefinito_ = false;
    ComportamentoPulsante comportamento_;
};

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
        pulsante_ = new PulsanteDisegnato(this, salvatoChiudi_, [this] {
            if (chiudibile()) accept();
        });
        pulsante_->setGeometry(px(8100), px(4680), px(1215), px(435));
        QFont grassetto("Tahoma", 8);
        grassetto.setBold(true);
        pulsante_->setFont(grassetto);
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
        pulsante_->Imposta(modello_.CaptionPulsante(), modello_.SchemaPulsante(),
                           modello_.SfondoPulsante());
        if (modello_.TimerAttivo() && !timer_.isActive())
            timer_.start(modello_.IntervalloTimerMs());
        if (!modello_.TimerAttivo()) timer_.stop();
        if (modello_.Puntatore() == 0)
            unsetCursor();
        else
            setCursor(modello_.Puntatore() == 11 ? Qt::WaitCursor : Qt::BusyCursor);
    }

    ModelloFinestraDownload& modello_;
    // The close button as the window keeps it (the saved names in lower case).
    InsiemeSalvatoPulsante salvatoChiudi_{
        {{"btype", "5"}, {"tx", "Chiudi"}, {"coltype", "2"}, {"bcol", "15790320"}, {"fcol", "0"}}};
    QTableWidget* griglia_;
    QLabel* etichetta0_;
    QLabel* etichetta1_;
    PulsanteDisegnato* pulsante_;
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
