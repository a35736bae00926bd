#pragma once
// KalLabel: the caption of an input. It may be linked to its input (`KalControl`) and carry the
// list marker, shown as an underlined caption, that tells the user F5 opens a list.

#include <QLabel>

namespace kal::ui {

class KalLabel : public QLabel {
    Q_OBJECT
  public:
    explicit KalLabel(const QString& didascalia, QWidget* genitore = nullptr);

    void KalControl(QWidget* controllo);
    QWidget* KalControl() const { return controllo_; }
    void Lista(bool si);
    bool Lista() const { return lista_; }

  private:
    QWidget* controllo_ = nullptr;
    bool lista_ = false;
};

}  // namespace kal::ui
