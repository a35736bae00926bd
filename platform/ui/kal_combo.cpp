#include "platform/ui/kal_combo.hpp"

#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

KalCombo::KalCombo(QWidget* genitore) : QComboBox(genitore) {
    connect(this, qOverload<int>(&QComboBox::activated), this, &KalCombo::sceltaUtente);
}

void KalCombo::ElencoVoci(const std::string& elenco) {
    voci_ = fnLeggiVociElenco(elenco);
    aggiornando_ = true;
    clear();
    for (const VoceElenco& v : voci_)
        addItem(daAnsi(v.didascalia));
    aggiornando_ = false;
    CampoAggiornato();
}

int KalCombo::CercaValore(const std::string& valore) const {
    for (std::size_t i = 0; i < voci_.size(); ++i)
        if (voci_[i].valore == valore) return static_cast<int>(i);
    return -1;
}

void KalCombo::CampoAggiornato() {
    if (aggiornando_) return;
    const toolbox::RecordField* f = campo();
    if (f == nullptr) return;
    aggiornando_ = true;
    setCurrentIndex(CercaValore(f->Valore()));
    aggiornando_ = false;
}

void KalCombo::sceltaUtente(int riga) {
    toolbox::RecordField* f = campo();
    if (aggiornando_ || f == nullptr || riga < 0 || riga >= static_cast<int>(voci_.size())) return;
    if (!f->ImpostaValore(voci_[static_cast<std::size_t>(riga)].valore)) return;
    emit KalChange(Index());
}

}  // namespace kal::ui
