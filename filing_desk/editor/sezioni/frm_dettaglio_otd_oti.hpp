#pragma once
// "Elenco lavoratori OTD" / "Elenco lavoratori OTI": the agricultural workers of one kind that the
// company declaration section counted into its work archive (tax code, surname, name), in tax
// code order. It only reads the work archive.

#include <QDialog>
#include <string>

class QTableWidget;

namespace kal::desk::editor {

class frmDettaglioOtdOti : public QDialog {
  public:
    explicit frmDettaglioOtdOti(QWidget* genitore = nullptr);

    // 1 OTD, 2 OTI; the work archive's path.
    void TipoCalcolo(int tipo) { tipo_ = tipo; }
    void PathTemp(std::string percorso) { percorso_ = std::move(percorso); }
    void Form_Load();
    QTableWidget* Lista() const { return lista_; }

  private:
    int tipo_ = 1;
    std::string percorso_;
    QTableWidget* lista_ = nullptr;
};

}  // namespace kal::desk::editor
