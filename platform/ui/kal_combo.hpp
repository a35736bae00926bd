#pragma once
// KalCombo: a drop-down list bound to a record field; the field stores the value of the chosen
// item. A stored value that no item has shows no selection.

#include <QComboBox>
#include <string>
#include <vector>

#include "platform/ui/controllo_campo.hpp"
#include "platform/ui/voci_elenco.hpp"

namespace kal::ui {

class KalCombo : public QComboBox, public ControlloCampo {
    Q_OBJECT
  public:
    explicit KalCombo(QWidget* genitore = nullptr);

    // Replaces the items ("caption;value|..."); the selection follows the field again.
    void ElencoVoci(const std::string& elenco);
    const std::vector<VoceElenco>& Voci() const { return voci_; }
    // The index of the item with the value, or -1.
    int CercaValore(const std::string& valore) const;

    void CampoAggiornato() override;

  signals:
    // After the field holds the value the user chose.
    void KalChange(int indice);

  private:
    void sceltaUtente(int riga);
    std::vector<VoceElenco> voci_;
    bool aggiornando_ = false;
};

}  // namespace kal::ui
