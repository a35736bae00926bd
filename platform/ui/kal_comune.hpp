#pragma once
// KalComune: the municipality input of a registry form, one line "Comune / CAP / Codice Comune"
// made of four inputs, each bound by its own field name (KalMacro 0 to 3): the town name (25
// characters), its province (2), its postal code (5) and the municipality code (4). An input
// without a field name stays unbound.

#include <QWidget>
#include <array>
#include <string>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::ui {

class KalInput;

class KalComune : public QWidget {
    Q_OBJECT

  public:
    static constexpr int PARTI = 4;

    explicit KalComune(QWidget* genitore = nullptr);

    void KalMacro(int indice, std::string nome);
    // The field name of part `indice` (0 to 3); empty for any other index.
    const std::string& KalMacro(int indice) const;
    // Attaches the bound parts to the record (null detaches them); false when the record lacks
    // one of the named fields, which then stays unbound.
    bool Aggancia(toolbox::AISRecord* record);
    KalInput* Parte(int indice) const;

  private:
    std::array<KalInput*, PARTI> parti_{};
};

}  // namespace kal::ui
