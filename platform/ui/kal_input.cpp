#include "platform/ui/kal_input.hpp"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

namespace {

// The function keys an action string offers: each action is "key;caption;key;shown|".
bool offreTasto(const std::string& azioni, const std::string& tasto) {
    std::size_t inizio = 0;
    while (inizio < azioni.size()) {
        std::size_t fine = azioni.find('|', inizio);
        if (fine == std::string::npos) fine = azioni.size();
        const std::string azione = azioni.substr(inizio, fine - inizio);
        if (azione.substr(0, azione.find(';')) == tasto) return true;
        inizio = fine + 1;
    }
    return false;
}

}  // namespace

KalInput::KalInput(QWidget* genitore) : QLineEdit(genitore) {
    connect(this, &QLineEdit::returnPressed, this, [this] { Conferma(); });
}

void KalInput::KalTipo(int tipo) {
    tipo_ = tipo;
    if (tipo == 1)
        setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this));
    else
        setValidator(nullptr);
}

void KalInput::KalLenL(int lunghezza) {
    setMaxLength(lunghezza);
}

int KalInput::Conferma() {
    toolbox::RecordField* f = campo();
    if (f == nullptr) return 0;
    QString testo = text();
    if (maiuscolo_) testo = testo.toUpper();
    const std::string valore = inAnsi(tipo_ == 1 ? testo.trimmed() : testo);
    if ((valore.empty() && tipo_ == 1 ? std::string("0") : valore) == f->Valore()) return 0;
    aggiornando_ = true;
    const bool preso = f->ImpostaValore(valore);
    aggiornando_ = false;
    if (!preso) return -1;
    CampoAggiornato();
    emit KalChange(Index());
    return 0;
}

void KalInput::CampoAggiornato() {
    if (aggiornando_) return;
    const toolbox::RecordField* f = campo();
    if (f == nullptr) return;
    std::string valore = f->Valore();
    if (tipo_ == 1 && valore == "0") valore.clear();
    setText(daAnsi(valore));
}

void KalInput::keyPressEvent(QKeyEvent* evento) {
    const int tasto = evento->key();
    if (tasto >= Qt::Key_F1 && tasto <= Qt::Key_F12 && evento->modifiers() == Qt::NoModifier) {
        const std::string nome = "F" + std::to_string(tasto - Qt::Key_F1 + 1);
        if (offreTasto(azioni_, nome)) {
            if (Conferma() == 0) emit KalAzione(Index(), QString::fromStdString(nome));
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}

void KalInput::focusOutEvent(QFocusEvent* evento) {
    Conferma();
    QLineEdit::focusOutEvent(evento);
}

}  // namespace kal::ui
