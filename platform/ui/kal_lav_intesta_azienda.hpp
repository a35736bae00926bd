#pragma once
// KalLavIntestaAzienda: the company header of a window that works through several companies: the
// current company's name and the buttons that move to the first, previous, next or last one.
// The window adds the buttons by key and index and is told the index of the one pressed.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QToolButton;

namespace kal::ui {

class KalLavIntestaAzienda : public QWidget {
  public:
    explicit KalLavIntestaAzienda(QWidget* genitore = nullptr);

    // Adds a button; keys "FIRST", "INDIETRO", "NEXT" and "LAST" get their picture and tool tip.
    void AggiungiPulsante(int immagine, const std::string& chiave, int indice);
    // Enables or disables the button of that index, or every button with -1.
    void AbilitaPulsanti(bool abilita, int indice = -1);
    // Lays the buttons out once they are all added.
    void Aggiorna();
    void Testo(const std::string& testo);  // code page 1252
    std::string Testo() const;
    // The button of that index; null when there is none.
    QToolButton* Pulsante(int indice) const;

    // The index of the button pressed.
    std::function<void(int indice)> naviga;

  private:
    struct Pulsante_ {
        int indice;
        std::string chiave;
        QToolButton* pulsante;
    };
    QLabel* testo_;
    std::vector<Pulsante_> pulsanti_;
};

}  // namespace kal::ui
