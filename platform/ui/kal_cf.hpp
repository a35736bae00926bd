#pragma once
// KalCF: the tax-code input, bound to a record field like KalInput: sixteen characters, kept in
// upper case.

#include "platform/ui/kal_input.hpp"

namespace kal::ui {

class KalCF : public KalInput {
    Q_OBJECT

  public:
    explicit KalCF(QWidget* genitore = nullptr);
};

}  // namespace kal::ui
