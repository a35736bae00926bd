#pragma once
// ucEnpRetributivi: the pay-data rows of an entertainment or sports worker's month, kept in the
// company's archive "exenpdet" under the worker-month's year, month, INPS position, tax code and
// element, listed with their contributions and, below the list, the totals of the base,
// additional and solidarity contributions and of the pensioner deductions, and the total
// contribution that adds the four. The totals are summed again at every load of the list, so a
// new, changed or deleted row shows in them at once. Rows are entered in "Dati retributivi".

#include <array>
#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

class QLabel;

namespace kal::ui {
class KalDisplay;
class VistaStatica;
}  // namespace kal::ui

namespace kal::desk::editor {

// The row dialog "Dati retributivi" of one "exenpdet" row: every amount is typed by the user.
// The kind of employment is one of the list "Tipo rapporto" (F5), described beside its input;
// "Conferma" refuses a qualification, rate or relief code that its table does not hold (F5 lists
// each, described beside its input), a kind out of the list and a row with both its previous pay
// and its days of the band (one or the other), and warns of a missing pay type, period, day count
// or kind of employment. The code of the piece the pay is for is kept with the row.
class frmInsModDatRetExEnp : public DialogoRiga {
  public:
    frmInsModDatRetExEnp();
    ~frmInsModDatRetExEnp() override;
    // The worker's month record the row belongs to.
    void RecordDenuncia(toolbox::AISRecord* record) { recordDenuncia_ = record; }
    toolbox::AISRecord* RecordDenuncia() const { return recordDenuncia_; }
    // The description beside the kind of employment.
    QLabel* DescrizioneTipoRapporto() const { return descrizioneTipoRapporto_; }
    // The description beside the code input of that place: 7 the qualification, 0 the pay
    // type, 1 the rate, 2 the relief (null for any other).
    QLabel* Descrizione(int indice) const;
    void sbAggiornaDescrizioni();
    void sbListaTipoRapporto();
    // F5 on the qualification, the pay type, the rate or the relief: the table's view from the
    // code held; the chosen code is stored.
    void sbListaCodice(int indice);
    // The relief tables follow where the record comes from: the payroll's ("pag") for "P", the
    // collaborators' ("sub") for "S", the declaration area's ("lav") otherwise.
    std::string fnAreaAgevolazioni() const;

  protected:
    // The row's description is shown as it comes.
    void sbPrimaDelCollegamento() override { sbAggiornaDescrizioni(); }
    // The relief amount is open only with a relief code, and emptied when it closes.
    void sbAbilitaCampi() override;
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    toolbox::AISRecord* recordDenuncia_ = nullptr;
    QLabel* descrizioneTipoRapporto_ = nullptr;
    QLabel* descrizioni_[4] = {nullptr, nullptr, nullptr, nullptr};
};

// Whether the pay-type table of the data root holds the code; false, after an error box, when the
// table does not open.
bool fnEsisteTipoRetribuzione(const std::string& codice);

// The list "Tipo rapporto" of the entertainment rows: the kinds of employment, "code|description".
void sbCaricaVistaTipoRapporto(ui::VistaStatica& lista);

class ucEnpRetributivi : public BrowseSection {
  public:
    ucEnpRetributivi();

    // The totals' displays: 0 base, 1 additional, 2 solidarity contribution, 3 pensioner
    // deductions, 4 total contribution. Blank while the list holds no row.
    ui::KalDisplay* Totale(int indice) const {
        return totali_.at(static_cast<std::size_t>(indice));
    }
    bool IUCGest_Validate(cValidate&) override { return true; }

  private:
    // Sums the listed rows again, each read through the totals record.
    void sbRicalcolaTotali();

    std::array<ui::KalDisplay*, 5> totali_{};
};

}  // namespace kal::desk::editor
