#include "platform/ui/kal_display.hpp"

#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

KalDisplay::KalDisplay(QWidget* genitore) : QLabel(genitore) {
    setFrameShape(QFrame::StyledPanel);
}

void KalDisplay::CampoAggiornato() {
    const toolbox::RecordField* f = campo();
    if (f != nullptr) setText(daAnsi(f->Valore()));
}

}  // namespace kal::ui
