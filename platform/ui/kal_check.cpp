#include "platform/ui/kal_check.hpp"

#include "platform/toolbox/campo_record.hpp"

namespace kal::ui {

KalCheck::KalCheck(const QString& didascalia, QWidget* genitore) : QCheckBox(didascalia, genitore) {
    connect(this, &QCheckBox::clicked, this, [this](bool spuntato) {
        toolbox::RecordField* f = campo();
        if (f == nullptr || !f->ImpostaValore(spuntato ? "S" : "N")) return;
        emit KalChange(Index());
    });
}

void KalCheck::CampoAggiornato() {
    const toolbox::RecordField* f = campo();
    if (f == nullptr) return;
    setChecked(f->Valore() == "S");
}

}  // namespace kal::ui
