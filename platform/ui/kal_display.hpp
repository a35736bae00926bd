#pragma once
// KalDisplay: shows a record field's value; the user cannot change it. Its kind and decimals are
// those of an input (KalInput), so that a value reads the same in both: a date as "gg/mm/aaaa", a
// number or an amount with its decimals, and a decimal field under a text display as an amount.

#include <QLabel>

#include "platform/ui/controllo_campo.hpp"

namespace kal::ui {

class KalDisplay : public QLabel, public ControlloCampo {
    Q_OBJECT
  public:
    explicit KalDisplay(QWidget* genitore = nullptr);

    // Kind: 0 text, 1 whole number, 5 number, 6 date, 7 amount.
    void KalTipo(int tipo) { tipo_ = tipo; }
    int KalTipo() const { return tipo_; }
    // Decimals a number or an amount is shown with; 2 unless set.
    void KalDec(int decimali) { decimali_ = decimali; }
    int KalDec() const { return decimali_; }

    void CampoAggiornato() override;

  private:
    int tipo_ = 0;
    int decimali_ = 2;
};

}  // namespace kal::ui
