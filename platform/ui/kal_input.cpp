#include "platform/ui/kal_input.hpp"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/testo_campo.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

namespace {


constexpr int TIPO_NUMERO = TIPO_CONTROLLO_NUMERO;
constexpr int TIPO_IMPORTO = TIPO_CONTROLLO_IMPORTO;
// The most decimals a stored amount holds.
constexpr int DECIMALI_MASSIMI = 5;

bool numerico(int tipo) {
    return tipo == TIPO_NUMERO || tipo == TIPO_IMPORTO;
}

}  // namespace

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

std::string KalInput::testoDelCampo(const toolbox::RecordField& f) const {
    const int tipo = tipoVisto(tipo_, f);
    if (tipo == TIPO_DATA || numerico(tipo))
        return testoCampo(f, tipo, decimaliVisti(tipo_, decimali_, f));
    std::string valore = f.Valore();
    if (tipo_ == 1 && valore == "0") valore.clear();
    return valore;
}

bool KalInput::valoreDelTesto(const std::string& testo, std::string& valore) const {
    if (tipo_ == TIPO_DATA) {
        if (testo.find_first_not_of(' ') == std::string::npos) {
            valore.clear();
            return true;
        }
        const int32_t giorno = core::numeroGiornoDaTestoDigitato(testo);
        if (giorno == 0) return false;
        valore = std::to_string(giorno);
        return true;
    }
    valore = tipo_ == 1 ? testo.substr(0, testo.find_last_not_of(' ') + 1) : testo;
    return true;
}

KalInput::KalInput(QWidget* genitore) : QLineEdit(genitore) {
    connect(this, &QLineEdit::returnPressed, this, [this] { Conferma(); });
}

void KalInput::KalTipo(int tipo) {
    tipo_ = tipo;
    applicaLunghezza();
    if (tipo == 1)
        setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this));
    else
        setValidator(nullptr);
}

void KalInput::KalLenL(int lunghezza) {
    lunghezza_ = lunghezza;
    applicaLunghezza();
}

void KalInput::KalDec(int decimali) {
    decimali_ = decimali;
    applicaLunghezza();
}

// The length counts characters of a text and digits of a number: the input of a number with
// decimals also takes its sign, its point and every decimal a stored amount can hold, and a date
// its two slashes, so that no value the input shows is cut.
void KalInput::applicaLunghezza() {
    if (lunghezza_ <= 0) return;
    int caratteri = lunghezza_;
    if (numerico(tipo_)) caratteri += 2 + std::max(decimali_, DECIMALI_MASSIMI);
    if (tipo_ == TIPO_DATA) caratteri = std::max(caratteri, 10);
    setMaxLength(caratteri);
}

int KalInput::Conferma() {
    toolbox::RecordField* f = campo();
    if (f == nullptr) return 0;
    QString testo = text();
    if (maiuscolo_) testo = testo.toUpper();
    // A decimal field under a text input is typed as an amount.
    const int tipo = tipoVisto(tipo_, *f);
    const bool ritaglia = tipo == 1 || tipo == TIPO_DATA || numerico(tipo);
    const std::string scritto = inAnsi(ritaglia ? testo.trimmed() : testo);
    // The text the input shows for the stored value changes nothing.
    if (scritto == testoDelCampo(*f)) return 0;
    std::string valore;
    if (!valoreDelTesto(scritto, valore)) return -1;
    if ((valore.empty() && tipo_ == 1 ? std::string("0") : valore) == f->Valore()) return 0;
    if (numerico(tipo) && f->Decimali() > 0 && !valore.empty()) {
        const auto nuovo = core::Dec::daTesto(valore);
        if (nuovo && *nuovo == f->Decimale()) return 0;
    }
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
    setText(daAnsi(testoDelCampo(*f)));
}

void KalInput::keyPressEvent(QKeyEvent* evento) {
    const int tasto = evento->key();
    if (tasto >= Qt::Key_F1 && tasto <= Qt::Key_F12 && evento->modifiers() == Qt::NoModifier) {
        const std::string nome = nomeTastoFunzione(tasto);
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
