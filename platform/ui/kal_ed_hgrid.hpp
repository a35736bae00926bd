#pragma once
// KalEdHGrid: an editable grid whose rows the program adds one by one and whose cells hold plain
// values (texts, numbers, check boxes) rather than record fields. Rows and columns count from 1.
// Each column has its kind, its maximum length and its action string (the function keys it
// offers, as the inputs' action lists have them); each cell has its enabled state and its back
// colour. The grid reports a value the user changed (never one the program wrote), the move of
// the current cell, a function key pressed in a cell (with the cell's value, which the handler
// may replace), and its focus.

#include <QColor>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

namespace kal::ui {

class KalEdHGrid : public QTableWidget {
  public:
    // Column kinds: 0 text, 1 whole number, 4 number, 6 check box.
    enum Tipo { Testo = 0, Intero = 1, Numero = 4, Spunta = 6 };

    explicit KalEdHGrid(QWidget* genitore = nullptr);

    // Removes every row and column.
    void Pulisci();
    // Adds a column at the end; the number of the new column.
    int AggiungiColonna(const std::string& intestazione, int larghezza, int tipo, int lunghezza = 0,
                        int decimali = 0, bool soloLettura = false,
                        const std::string& azioni = {});
    // Adds an empty row at the end; its number.
    int AggiungiRiga();
    int Righe() const { return rowCount(); }
    int Colonne() const { return columnCount(); }

    // A cell's value as text (a check box "1" ticked, "" not); writing it raises no change.
    std::string Valore(int riga, int colonna) const;
    void ImpostaValore(int riga, int colonna, const std::string& valore);
    bool Spuntata(int riga, int colonna) const;
    void ImpostaSpunta(int riga, int colonna, bool spuntata);
    // A cell holding nothing or an empty text.
    bool Vuota(int riga, int colonna) const { return Valore(riga, colonna).empty(); }
    void AbilitaCella(int riga, int colonna, bool abilitata);
    bool CellaAbilitata(int riga, int colonna) const;
    void ColoreCella(int riga, int colonna, const QColor& colore);
    QColor ColoreDiCella(int riga, int colonna) const;

    // The current cell (0 when none) and its move.
    int RigaCorrente() const { return currentRow() + 1; }
    int ColonnaCorrente() const { return currentColumn() + 1; }
    void Posiziona(int riga, int colonna);
    const std::string& Azioni(int colonna) const;
    int TipoColonna(int colonna) const;

    // The user's value of a cell was taken.
    std::function<void(int riga, int colonna)> ValoreCambiato;
    std::function<void(int riga, int colonna)> CellaCorrenteCambiata;
    // A function key ("F5" ...) in a cell: the handler may replace the value.
    std::function<void(int colonna, std::string& valore, const std::string& tasto)> TastoAzione;
    std::function<void()> FuocoPreso;
    std::function<void()> FuocoPerso;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    struct Colonna {
        int tipo = Testo;
        int lunghezza = 0;
        bool soloLettura = false;
        std::string azioni;
    };
    QTableWidgetItem* cella(int riga, int colonna) const;
    void cambiata(QTableWidgetItem* elemento);

    std::vector<Colonna> colonne_;
    bool scrivendo_ = false;
};

}  // namespace kal::ui
