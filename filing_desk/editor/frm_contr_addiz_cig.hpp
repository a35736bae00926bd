#pragma once
// "Dettaglio calcolo contributo addizionale": for one wage-supplement authorisation of a
// declaration month, what the monthly computation stored about the additional contribution owed
// on its hours. A two-level grid shows one row per period of the event with its workers under
// it (base, rate, contribution) and the total of the contributions; a worker row shows how its
// base was developed; a period shows the authorisations whose weeks were counted in the rolling
// window with the total of their weeks. The window reads the company's "cigcongd" and
// "cigcongq" and writes nothing.

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/decimale.hpp"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace kal::shell {
class ClsClientApplication;
}
namespace kal::toolbox {
class AISArchivio;
class AISRecord;
class PdsDescrittore;
}  // namespace kal::toolbox

namespace kal::desk::editor {

struct GuidaHtml;
class KalListView;

class frmContrAddizCIG : public QDialog {
  public:
    // The grid's columns, from 1 as the window numbers them.
    enum Colonna {
        COL_ALBERO = 1,
        COL_ANNO,
        COL_MESE,
        COL_DIPCF,
        COL_DESCRIZIONE,
        COL_IMPONIBILE,
        COL_PERCENTUALE,
        COL_CONTRIBUTO,
        COL_QMOB_DA,
        COL_QMOB_A,
    };

    explicit frmContrAddizCIG(QWidget* genitore = nullptr);
    ~frmContrAddizCIG() override;

    // The opener's record: only the five fields named by `MacroCampi`, the field named by
    // `MacroCodFisDip` and "TDACIGTIP" are read.
    void Record(toolbox::AISRecord* record);
    toolbox::AISRecord* Record() const { return record_; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }
    // Year, month, INPS position, authorisation number and date fields, joined by "|".
    void MacroCampi(const std::string& macro) { macroCampi_ = macro; }
    // The field holding the tax code of the worker to point out; empty for none.
    void MacroCodFisDip(const std::string& campo) { macroCodFisDip_ = campo; }
    void ImVar(int32_t modo) { imVar_ = modo; }
    bool Changed() const { return false; }

    // Fills the grid and the list, just before the window shows.
    void Form_Load();
    void Form_Unload();

    // The grid's selection: the row and the column (from 1).
    void SelezionaRiga(QTreeWidgetItem* riga, int colonna = COL_DESCRIZIONE);
    // The toolbar's buttons: "Espandi", "Comprimi".
    void ButtonClick(const std::string& chiave);

    QTreeWidget* HGrid() const { return griglia_; }
    KalListView* Lista() const { return lista_; }
    QGroupBox* fraQMobile() const { return fraQMobile_; }
    QGroupBox* fraFormula(int codice) const {
        return formule_.at(static_cast<std::size_t>(codice - 1));
    }
    // The text of a grid cell (column from 1).
    static std::string Cella(const QTreeWidgetItem* riga, int colonna);
    // The totals under the grid (contributions) and under the list (weeks).
    core::Dec TotaleContributi() const { return totaleContributi_; }
    core::Dec TotaleSettimane() const { return totaleSettimane_; }
    QLabel* KalDisplay(int indice) const { return totali_.at(static_cast<std::size_t>(indice)); }
    // A value label of the formula frames by its name ("lblRetrTeor1", "lblPercPT3_2", ...).
    QLabel* Etichetta(const std::string& nome) const;

  protected:
    void done(int esito) override;

  private:
    void sbLeggiMacroCampi();
    void sbImpostaGriglia();
    void sbCaricaGrigliaContributi();
    void sbScriviRigaGriglia(QTreeWidgetItem* riga, const toolbox::AISRecord& r,
                             QTreeWidgetItem* gruppo);
    void sbCaricaSettimaneFinestra();
    void sbMostraSviluppoCalcolo(const QTreeWidgetItem* riga);
    void sbVisualizzaRiquadriFormula(int codice);
    void sbAggiornaTitoloFinestra(const QTreeWidgetItem* riga);
    void sbAggiornaTotale(int indice);
    // The value of the opener's field named by `MacroCampi` at that place (0 to 4).
    std::string valoreChiave(int posizione) const;
    // The five authorisation fields of a record of either archive equal the opener's.
    bool stessaAutorizzazione(const toolbox::AISRecord& r) const;
    void impostaChiave(toolbox::AISRecord& r) const;

    toolbox::AISRecord* record_ = nullptr;
    std::string copia_;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    int32_t codiceAzienda_ = 0;
    GuidaHtml* guida_ = nullptr;
    std::string macroCampi_;
    std::string macroCodFisDip_;
    int32_t imVar_ = 0;
    std::array<std::string, 5> campiChiave_;
    std::string titoloFinestra_;
    bool caricamento_ = false;
    bool chiuso_ = false;

    std::unique_ptr<toolbox::AISArchivio> cigcongq_;
    std::unique_ptr<toolbox::AISRecord> rigaSettimane_;
    QToolBar* barra_ = nullptr;
    QTreeWidget* griglia_ = nullptr;
    KalListView* lista_ = nullptr;
    QGroupBox* fraQMobile_ = nullptr;
    std::array<QGroupBox*, 3> formule_{};
    std::array<QLabel*, 2> totali_{};
    core::Dec totaleContributi_;
    core::Dec totaleSettimane_;
};

}  // namespace kal::desk::editor
