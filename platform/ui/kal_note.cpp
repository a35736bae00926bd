#include "platform/ui/kal_note.hpp"

#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

KalNote::KalNote(QWidget* genitore) : QPlainTextEdit(genitore) {}

int KalNote::Conferma() {
    toolbox::RecordField* f = campo();
    if (f == nullptr) return 0;
    QString testo = toPlainText();
    testo.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const std::string valore = inAnsi(testo);
    if (valore == f->Valore()) return 0;
    aggiornando_ = true;
    const bool preso = f->ImpostaValore(valore);
    aggiornando_ = false;
    if (!preso) return -1;
    CampoAggiornato();
    emit KalChange(Index());
    return 0;
}

void KalNote::CampoAggiornato() {
    if (aggiornando_) return;
    const toolbox::RecordField* f = campo();
    if (f == nullptr) return;
    QString testo = daAnsi(f->Valore());
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(testo);
}

void KalNote::focusOutEvent(QFocusEvent* evento) {
    Conferma();
    QPlainTextEdit::focusOutEvent(evento);
}

}  // namespace kal::ui
