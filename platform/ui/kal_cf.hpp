#pragma once
// KalCF: the tax-code input, bound to a record field like KalInput: sixteen characters, kept in
// upper case. It carries the kind of code it takes (`cftipo`: 1 for a body's or firm's code) and
// the input of the name that goes with the code, when its form has one.

#include <QPointer>

#include "platform/ui/kal_input.hpp"

namespace kal::ui {

class KalCF : public KalInput {
    Q_OBJECT

  public:
    explicit KalCF(QWidget* genitore = nullptr);

    void cftipo(int tipo) { tipo_ = tipo; }
    int cftipo() const { return tipo_; }
    // The name input linked to the code; null clears the link.
    void KalNome(KalInput* nome) { nome_ = nome; }
    KalInput* KalNome() const { return nome_; }

  private:
    int tipo_ = 0;
    QPointer<KalInput> nome_;
};

}  // namespace kal::ui
