#pragma once
// KalLavOpzioni: a group of options bound to a record field, built from an item list
// ("caption;value|..."); the field stores the value of the chosen option.

#include <QButtonGroup>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/ui/controllo_campo.hpp"
#include "platform/ui/voci_elenco.hpp"

namespace kal::ui {

class KalLavOpzioni : public QWidget, public ControlloCampo {
    Q_OBJECT
  public:
    explicit KalLavOpzioni(QWidget* genitore = nullptr);

    void ElencoVoci(const std::string& elenco);
    const std::vector<VoceElenco>& Voci() const { return voci_; }
    // The user's choice of the option with the value (tests and keyboard shortcuts).
    void Scegli(const std::string& valore);

    void CampoAggiornato() override;

  signals:
    // After the field holds the chosen value.
    void KalChange(int indice);

  private:
    QButtonGroup gruppo_;
    std::vector<VoceElenco> voci_;
};

}  // namespace kal::ui
