#pragma once
// KalSpread: a grid whose cells are bound one by one to fields of a record. Rows and columns
// count from 1; each row has its own number of cells. A cell names the control it shows
// (KalControlName: "KalInput" for a text, "KalCheck" for a check box) and its field (KalMacro); a
// check cell stores KalValueChecked when ticked and KalValueUnchecked when not ("S" and "N"
// unless its properties say otherwise). A combo cell ("KalCombo") offers the items of its KalList
// ("caption;value|...", as the combo control's), stores the value of the one chosen and shows its
// caption; a stored value no item has shows empty. A cell without a field name shows nothing; an
// empty field shows empty, an amount cell (KalTipo 7) its cents.

#include <QTableWidget>
#include <map>
#include <string>
#include <vector>

namespace kal::toolbox {
class AISRecord;
class RecordField;
}

namespace kal::ui {

class CellaSpread {
  public:
    std::string KalControlName = "KalInput";
    std::string KalMacro;
    std::map<std::string, std::string> proprieta;

    // The value of a property of the cell's control; the check cell's values have defaults.
    std::string KalControlProperty(const std::string& nome) const;
    bool Spunta() const { return KalControlName == "KalCheck"; }
    bool Combo() const { return KalControlName == "KalCombo"; }
};

class KalSpread : public QTableWidget {
    Q_OBJECT

  public:
    explicit KalSpread(QWidget* genitore = nullptr);

    // Defines the cell (the grid grows to hold it).
    void DefinisciCella(int colonna, int riga, CellaSpread cella);
    int NumRows() const { return static_cast<int>(righe_.size()); }
    // The cells of the row; 0 for a row that does not exist.
    int NumCols(int riga) const;
    // The cell at the coordinates, or null outside the grid.
    const CellaSpread* FieldFromCoords(int colonna, int riga) const;

    // Binds the cells to the record (null unbinds them) and shows the fields' values.
    void Aggancia(toolbox::AISRecord* record);
    toolbox::AISRecord* RecordAgganciato() const { return record_; }
    // Shows the bound fields' values again (every cell enabled again).
    void Aggiorna();
    // The text a cell shows of its field.
    static std::string TestoCella(const CellaSpread& cella, const toolbox::RecordField& campo);
    // Opens or closes a cell to the user; a closed cell can be neither edited nor ticked.
    void AbilitaCella(int colonna, int riga, bool abilitata);
    // The choice of item `voce` (from 0) of a combo cell's list: the field takes its value, and the
    // grid tells of the change as for a typed cell. Nothing for a closed cell or another item.
    void ScegliVoce(int colonna, int riga, int voce);

  signals:
    // After the field of the cell holds the user's new value.
    void KalChange(int colonna, int riga);
    // A function key the current cell's action list (KalAzioni, "F5;Lista per codice;F5;True|")
    // offers was pressed on it: its number (5 for F5).
    void KalAzione(int colonna, int riga, int tasto);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void cellaCambiata(QTableWidgetItem* elemento);

    std::vector<std::vector<CellaSpread>> righe_;
    toolbox::AISRecord* record_ = nullptr;
    bool aggiornando_ = false;
};

}  // namespace kal::ui
