#include "platform/ui/kal_lav_opzioni.hpp"

#include <QHBoxLayout>
#include <QRadioButton>

#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

KalLavOpzioni::KalLavOpzioni(QWidget* genitore) : QWidget(genitore) {
    new QHBoxLayout(this);
    gruppo_.setExclusive(true);
    connect(&gruppo_, &QButtonGroup::idClicked, this, [this](int id) {
        if (id >= 0 && id < static_cast<int>(voci_.size()))
            Scegli(voci_[static_cast<std::size_t>(id)].valore);
    });
}

void KalLavOpzioni::ElencoVoci(const std::string& elenco) {
    for (QAbstractButton* b : gruppo_.buttons()) {
        gruppo_.removeButton(b);
        delete b;
    }
    voci_ = fnLeggiVociElenco(elenco);
    for (std::size_t i = 0; i < voci_.size(); ++i) {
        auto* opzione = new QRadioButton(daAnsi(voci_[i].didascalia), this);
        layout()->addWidget(opzione);
        gruppo_.addButton(opzione, static_cast<int>(i));
    }
    CampoAggiornato();
}

void KalLavOpzioni::Scegli(const std::string& valore) {
    toolbox::RecordField* f = campo();
    if (f == nullptr || !f->ImpostaValore(valore)) return;
    emit KalChange(Index());
}

void KalLavOpzioni::CampoAggiornato() {
    const toolbox::RecordField* f = campo();
    if (f == nullptr) return;
    const std::string valore = f->Valore();
    for (std::size_t i = 0; i < voci_.size(); ++i)
        if (QAbstractButton* b = gruppo_.button(static_cast<int>(i)))
            b->setChecked(voci_[i].valore == valore);
}

}  // namespace kal::ui
