#include "platform/ui/kal_lav_intesta_azienda.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

KalLavIntestaAzienda::KalLavIntestaAzienda(QWidget* genitore) : QWidget(genitore) {
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    testo_ = new QLabel(this);
    QFont grassetto = testo_->font();
    grassetto.setBold(true);
    testo_->setFont(grassetto);
    riga->addWidget(testo_, 1);
}

void KalLavIntestaAzienda::AggiungiPulsante(int immagine, const std::string& chiave, int indice) {
    auto* p = new QToolButton(this);
    p->setObjectName(QString::fromStdString(chiave));
    p->setProperty("immagine", immagine);
    struct Aspetto {
        const char* chiave;
        QStyle::StandardPixmap icona;
        const char* suggerimento;
    };
    static const Aspetto aspetti[] = {{"FIRST", QStyle::SP_MediaSkipBackward, "Primo"},
                                      {"INDIETRO", QStyle::SP_MediaSeekBackward, "Indietro"},
                                      {"NEXT", QStyle::SP_MediaSeekForward, "Avanti"},
                                      {"LAST", QStyle::SP_MediaSkipForward, "Ultimo"}};
    for (const Aspetto& a : aspetti)
        if (chiave == a.chiave) {
            p->setIcon(style()->standardIcon(a.icona));
            p->setToolTip(QString::fromLatin1(a.suggerimento));
        }
    QObject::connect(p, &QToolButton::clicked, this, [this, indice] {
        if (naviga) naviga(indice);
    });
    pulsanti_.push_back({indice, chiave, p});
}

void KalLavIntestaAzienda::AbilitaPulsanti(bool abilita, int indice) {
    for (const Pulsante_& p : pulsanti_)
        if (indice == -1 || p.indice == indice) p.pulsante->setEnabled(abilita);
}

void KalLavIntestaAzienda::Aggiorna() {
    auto* riga = static_cast<QHBoxLayout*>(layout());
    for (const Pulsante_& p : pulsanti_)
        if (riga->indexOf(p.pulsante) < 0) riga->addWidget(p.pulsante);
}

void KalLavIntestaAzienda::Testo(const std::string& testo) {
    testo_->setText(daAnsi(testo));
}

std::string KalLavIntestaAzienda::Testo() const {
    return inAnsi(testo_->text());
}

QToolButton* KalLavIntestaAzienda::Pulsante(int indice) const {
    for (const Pulsante_& p : pulsanti_)
        if (p.indice == indice) return p.pulsante;
    return nullptr;
}

}  // namespace kal::ui
