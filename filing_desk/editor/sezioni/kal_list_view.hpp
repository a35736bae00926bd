#pragma once
// KalListView: the list of a worker's detail rows in a child archive. The list reads, through its
// record, the rows whose key fields hold the filter values (in the archive's key order, from the
// first row at or after the filters' key with progressive 0) and shows one line per row; the
// record then holds the selected row, so that a row dialog or a delete works on it. Columns name
// a field of the row; a column whose field the row's layout lacks shows what the row-formatting
// hook writes into the appended field.

#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk::editor {

class KalListView : public QTableWidget {
  public:
    explicit KalListView(QWidget* genitore = nullptr);

    struct Colonna {
        std::string intestazione;
        std::string campo;
    };
    void DefinisciColonne(std::vector<Colonna> colonne);
    const std::vector<Colonna>& Colonne() const { return colonne_; }

    // Filters: the key fields and the values a row must hold.
    void ResetList();
    void ResetKey();
    void AddKeyValue(const std::string& campo, const std::string& valore);
    void AddKeyField(const std::string& campoProgressivo) { progressivo_ = campoProgressivo; }
    // Writes the filter values into the record (the key of a new row).
    void ScriviFiltri(toolbox::AISRecord& record) const;
    // The record the list reads with (bound to the open archive); the caller keeps it.
    void BindRecord(toolbox::AISRecord* record) { record_ = record; }
    toolbox::AISRecord* Record() const { return record_; }
    // Reads the rows again; an archive that is not open gives an empty list.
    void Reload();
    int RowCount() const { return static_cast<int>(righe_.size()); }
    // The selected row from 1; 0 none. Selecting loads the row into the record.
    int SelectedRow() const;
    bool SelectRow(int riga);
    // The stored buffer of row n (from 1).
    const std::string& BufferRiga(int riga) const {
        return righe_.at(static_cast<std::size_t>(riga - 1));
    }
    // Fills the computed columns of a row just read (the record holds it).
    std::function<void(toolbox::AISRecord&)> RowLoading;
    // The text of a cell, given the row and the column's field; when not set the field's value
    // as stored (dates as day numbers, decimals with a point).
    std::function<std::string(const toolbox::AISRecord&, const std::string& campo)> TestoCampo;
    // Asked first for every row read: true leaves the row out of the list.
    std::function<bool(toolbox::AISRecord&)> RigaNascosta;

    // Events: the list was loaded (its row count), a row was activated (double click), a key
    // was pressed in the list (Delete 46; the handler answers true when it used the key).
    std::function<void(int righe)> ListLoaded;
    std::function<void()> RowActivated;
    std::function<bool(int codiceTasto)> ListKeyDown;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    bool appartiene(const toolbox::AISRecord& record) const;

    std::vector<Colonna> colonne_;
    std::vector<std::pair<std::string, std::string>> filtri_;
    std::string progressivo_;
    toolbox::AISRecord* record_ = nullptr;
    std::vector<std::string> righe_;
};

}  // namespace kal::desk::editor
