#pragma once
// ucExDmagDatRet: the pay rows of an agricultural worker's month, kept in the company's archive
// "exdmag" under the worker-month's year, month, INPS position, tax code and element, listed,
// entered in "Dati retributivi" and deleted from the list; below it the pay codes that occur in
// the rows, each once in the order it first occurs, the current row's code in bold with its
// description as the tool tip; and the button that shows or hides the quarter and year window
// the editor keeps. The theoretical pay column is headed "RTG" for a fixed-term worker (kind of
// labour "1") and "RTM" for an open-ended one ("2").

#include <QPushButton>
#include <QTreeWidget>

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

class frmExDmagTrimestre;

class ucExDmagDatRet : public BrowseSection {
  public:
    ucExDmagDatRet();

    void IUCGest_sbAbilitaDisabilitaCampi() override;
    bool IUCGest_Validate(cValidate&) override { return true; }
    // Hides the quarter window first.
    void IUCGest_TerminaUSC() override;

    QTreeWidget* lvTipRet() const { return lvTipRet_; }
    QPushButton* cmdTrimestre() const { return cmdTrimestre_; }
    // The heading of the theoretical pay column.
    std::string DidascaliaRetribuzioneTeorica();
    // The quarter window of the editor that hosts the section; null outside an editor.
    frmExDmagTrimestre* Trimestre() const;

  private:
    void sbRicaricaCodici();
    void sbEvidenziaCodice();

    QTreeWidget* lvTipRet_ = nullptr;
    QPushButton* cmdTrimestre_ = nullptr;
};

}  // namespace kal::desk::editor
