#include "platform/ui/kal_display.hpp"

#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/testo_campo.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

KalDisplay::KalDisplay(QWidget* genitore) : QLabel(genitore) {
    setFrameShape(QFrame::StyledPanel);
}

void KalDisplay::CampoAggiornato() {
    const toolbox::RecordField* f = campo();
    if (f == nullptr) return;
    setText(daAnsi(testoCampo(*f, tipoVisto(tipo_, *f), decimaliVisti(tipo_, decimali_, *f))));
}

}  // namespace kal::ui
