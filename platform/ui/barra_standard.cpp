#include "platform/ui/barra_standard.hpp"

#include <QAction>

namespace kal::ui {

BarraStandard::BarraStandard(QWidget* genitore) : QToolBar(genitore) {
    setMovable(false);
    for (const shell::VoceBarra& voce : shell::vociBarraStandard()) {
        QAction* pulsante = addAction(
            QString::fromUtf8(voce.etichetta.data(), static_cast<int>(voce.etichetta.size())));
        const QString comando =
            QString::fromUtf8(voce.comando.data(), static_cast<int>(voce.comando.size()));
        pulsante->setEnabled(false);
        connect(pulsante, &QAction::triggered, this, [this, comando] { emit azione(comando); });
        pulsanti_.emplace_back(voce.azione, pulsante);
    }
}

void BarraStandard::Aggiorna(const shell::StatoBarraStandard& stato) {
    for (auto& [azioneBarra, pulsante] : pulsanti_)
        pulsante->setEnabled(stato.Abilitata(azioneBarra));
}

QAction* BarraStandard::pulsante(shell::AzioneBarra azioneBarra) const {
    for (const auto& [a, p] : pulsanti_)
        if (a == azioneBarra) return p;
    return nullptr;
}

}  // namespace kal::ui
