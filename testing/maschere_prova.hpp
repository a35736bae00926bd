#pragma once
// What the operator does on a form in the desk's tests.

#include <QString>
#include <string>

#include "platform/ui/kal_input.hpp"

namespace kal::testing {

// Types a text into an input box and confirms it, as the operator leaving the box would.
inline void digita(ui::KalInput* casella, const std::string& testo) {
    casella->setText(QString::fromStdString(testo));
    casella->Conferma();
}

}  // namespace kal::testing
