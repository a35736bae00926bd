#pragma once
// ucEnpRetributivi: the pay-data rows of an entertainment or sports worker's month, kept in the
// company's archive "exenpdet" under the worker-month's year, month, INPS position, tax code and
// element, listed with their contributions and, below the list, the totals of the base,
// additional and solidarity contributions and of the pensioner deductions, and the total
// contribution that adds the four. The totals are summed again at every load of the list, so a
// new, changed or deleted row shows in them at once. Rows are entered in "Dati retributivi".

#include <array>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::ui {
class KalDisplay;
}

namespace kal::desk::editor {

// The row dialog "Dati retributivi" of one "exenpdet" row: every amount is typed by the user.
class frmInsModDatRetExEnp : public DialogoRiga {
  public:
    frmInsModDatRetExEnp();
    // The worker's month record the row belongs to.
    void RecordDenuncia(toolbox::AISRecord* record) { recordDenuncia_ = record; }
    toolbox::AISRecord* RecordDenuncia() const { return recordDenuncia_; }

  private:
    toolbox::AISRecord* recordDenuncia_ = nullptr;
};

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
