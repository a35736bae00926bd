#include "filing_desk/core/conferma_controllo.hpp"

#include <QApplication>
#include <QComboBox>

#include "platform/ui/kal_input.hpp"

namespace kal::desk {

int32_t sbConfermaControlloAttivo() {
    QWidget* attivo = QApplication::focusWidget();
    if (attivo == nullptr) return 0;
    // The edit box of a combo commits through its combo.
    if (qobject_cast<QComboBox*>(attivo->parentWidget()) != nullptr) return 0;
    if (auto* input = qobject_cast<ui::KalInput*>(attivo)) return input->Conferma();
    return 0;
}

}  // namespace kal::desk
