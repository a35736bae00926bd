#pragma once
// KalCheck: a check box bound to a record field that stores "S" when ticked and "N" when not.

#include <QCheckBox>

#include "platform/ui/controllo_campo.hpp"

namespace kal::ui {

class KalCheck : public QCheckBox, public ControlloCampo {
    Q_OBJECT
  public:
    explicit KalCheck(const QString& didascalia, QWidget* genitore = nullptr);

    void CampoAggiornato() override;

  signals:
    void KalChange(int indice);

  private:
    bool aggiornando_ = false;
};

}  // namespace kal::ui
