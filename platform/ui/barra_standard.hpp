#pragma once
// The host's standard toolbar: one button per entry of the shell's standard toolbar table, enabled
// as the embedded form's StatoBarraStandard says. A click raises the entry's command, the name the
// form's Execute takes ("SAVE", ...).

#include <QToolBar>
#include <utility>
#include <vector>

#include "platform/shell/stato_barra_standard.hpp"

class QAction;

namespace kal::ui {

class BarraStandard : public QToolBar {
    Q_OBJECT
  public:
    explicit BarraStandard(QWidget* genitore = nullptr);
    // Enables each button exactly when the state enables its action.
    void Aggiorna(const shell::StatoBarraStandard& stato);
    QAction* pulsante(shell::AzioneBarra azione) const;

  signals:
    void azione(const QString& nome);

  private:
    std::vector<std::pair<shell::AzioneBarra, QAction*>> pulsanti_;
};

}  // namespace kal::ui
