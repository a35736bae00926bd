#pragma once
// KalDisplay: shows a record field's value; the user cannot change it.

#include <QLabel>

#include "platform/ui/controllo_campo.hpp"

namespace kal::ui {

class KalDisplay : public QLabel, public ControlloCampo {
    Q_OBJECT
  public:
    explicit KalDisplay(QWidget* genitore = nullptr);

    void CampoAggiornato() override;
};

}  // namespace kal::ui
