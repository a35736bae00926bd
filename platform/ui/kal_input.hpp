#pragma once
// KalInput: an input bound to a record field. The user's text is stored in the field when the
// input loses the focus or the user confirms it (Conferma); a text the field refuses (not a
// number of its type, too long) is refused and the input keeps it. The function keys named in
// the action string ("F5;Lista;F5;True|") raise KalAzione. A date is shown and typed as
// "gg/mm/aaaa" (or the eight digits "ggmmaaaa"); a number or an amount is shown with its KalDec
// decimals, or with all the decimals it holds when it has more, so that showing a value never
// changes it. A decimal field bound to a text input is shown and typed as an amount.

#include <QLineEdit>
#include <string>

#include "platform/ui/controllo_campo.hpp"
#include "platform/ui/testo_campo.hpp"

namespace kal::ui {

// Whether an action string offers the function key ("F5"): each action is
// "key;caption;key;shown", the actions joined by "|".
bool offreTasto(const std::string& azioni, const std::string& tasto);

class KalInput : public QLineEdit, public ControlloCampo {
    Q_OBJECT
  public:
    explicit KalInput(QWidget* genitore = nullptr);

    // Kind: 0 text, 1 whole number, 5 number, 6 date, 7 amount; the input's length in characters.
    // A date is shown and typed as dd/mm/yyyy and stored as the day's number.
    static constexpr int TIPO_DATA = TIPO_CONTROLLO_DATA;
    void KalTipo(int tipo);
    int KalTipo() const { return tipo_; }
    // Decimals a number (kind 5) or an amount (kind 7) is shown with; 2 unless set.
    void KalDec(int decimali);
    int KalDec() const { return decimali_; }
    void KalLenL(int lunghezza);
    void KalUppercase(bool si) { maiuscolo_ = si; }
    void KalAzioni(std::string azioni) { azioni_ = std::move(azioni); }
    const std::string& KalAzioni() const { return azioni_; }
    void KalHelp(std::string numero) { aiuto_ = std::move(numero); }
    const std::string& KalHelp() const { return aiuto_; }

    // Stores the text in the field: 0 done (or nothing bound), -1 refused.
    int Conferma();

    void CampoAggiornato() override;

  signals:
    // After the field holds the user's new value.
    void KalChange(int indice);
    void KalAzione(int indice, const QString& tasto);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    // The field's value as the input shows it.
    std::string testoDelCampo(const toolbox::RecordField& f) const;
    // The value to store for the user's text; false when the text is no value of the kind.
    bool valoreDelTesto(const std::string& testo, std::string& valore) const;

    void applicaLunghezza();

    int tipo_ = 0;
    int lunghezza_ = 0;
    int decimali_ = 2;
    bool maiuscolo_ = false;
    std::string azioni_;
    std::string aiuto_;
    bool aggiornando_ = false;
};

}  // namespace kal::ui
