#include "platform/ui/kal_progress.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/core/handle.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/ui/misure_twips.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

// The text control: the label that the running routine writes into through its handle.
class KalProgress::Testo : public labor::FinestraTesto {
  public:
    explicit Testo(QLabel* etichetta) : etichetta_(etichetta) {}
    void impostaTesto(std::string_view testo) override {
        etichetta_->setText(daAnsi(testo).replace(QLatin1Char('|'), QLatin1Char('\n')));
    }
    QLabel* etichetta_;
};

KalProgress::KalProgress(QWidget* genitore) : QWidget(genitore) {
    auto* disposizione = new QVBoxLayout(this);
    titolo_ = new QLabel(this);
    QFont grassetto = titolo_->font();
    grassetto.setBold(true);
    titolo_->setFont(grassetto);
    auto* etichetta = new QLabel(this);
    etichetta->setWordWrap(true);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etichetta->setMinimumSize(inPixel(6000), inPixel(900));
    disposizione->addWidget(titolo_);
    disposizione->addWidget(etichetta, 1);
    testo_ = std::make_unique<Testo>(etichetta);
    hWndTesto_ = core::registraHandle<labor::FinestraTesto>(testo_.get());
}

KalProgress::~KalProgress() {
    core::rilasciaHandle(hWndTesto_);
}

void KalProgress::Titolo(const std::string& titolo) {
    titolo_->setText(daAnsi(titolo));
}

QString KalProgress::titolo() const {
    return titolo_->text();
}

void KalProgress::Riquadro(bool si) {
    testo_->etichetta_->setFrameStyle(si ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
}

void KalProgress::Stile(int stile) {
    stile_ = stile;
    testo_->etichetta_->setMinimumHeight(inPixel(stile == 4 ? 1800 : 900));
}

QString KalProgress::testo() const {
    return testo_->etichetta_->text();
}

void KalProgress::Mostra(int sinistraTwips, int altoTwips) {
    QWidget* finestra = window();
    finestra->adjustSize();
    finestra->move(inPixel(sinistraTwips), inPixel(altoTwips));
    finestra->show();
}

}  // namespace kal::ui
