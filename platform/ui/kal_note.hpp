#pragma once
// KalNote: a text of several lines bound to a record field. The text is stored in the field when
// the control loses the focus or the caller confirms it (Conferma); line breaks are kept as CR LF.

#include <QPlainTextEdit>

#include "platform/ui/controllo_campo.hpp"

namespace kal::ui {

class KalNote : public QPlainTextEdit, public ControlloCampo {
    Q_OBJECT

  public:
    explicit KalNote(QWidget* genitore = nullptr);

    // Stores the text in the field: 0 done (or nothing bound), -1 refused (too long).
    int Conferma();
    void CampoAggiornato() override;

  signals:
    void KalChange(int indice);

  protected:
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    bool aggiornando_ = false;
};

}  // namespace kal::ui
