#include "platform/ui/kal_label.hpp"

namespace kal::ui {

KalLabel::KalLabel(const QString& didascalia, QWidget* genitore) : QLabel(didascalia, genitore) {}

void KalLabel::KalControl(QWidget* controllo) {
    controllo_ = controllo;
    setBuddy(controllo);
}

void KalLabel::Lista(bool si) {
    lista_ = si;
    QFont carattere = font();
    carattere.setUnderline(si);
    setFont(carattere);
}

}  // namespace kal::ui
