#pragma once
// ucGestioneCIG: the worker's wage-supplement (CIG) items of the month, on three tabs. Ordinary
// and extraordinary CIG each have a debit list and a list of the other cases (a DM10 causal and
// its amount, posted to the worker's reconciliation) and a list of authorisations (number, hours,
// date; not posted); the third tab lists the statistical data of the extraordinary CIG (causal,
// hours, taxable amount; not posted). Beside the lists the two indemnity totals, each the total
// of the worker's reconciliation lines of its mapping, kept through their detail windows.

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

// The lists by their place in the section.
inline constexpr int ELENCO_CIGO_DEBITO = 0;
inline constexpr int ELENCO_CIGS_DEBITO = 1;
inline constexpr int ELENCO_CIGO_ALTRE = 2;
inline constexpr int ELENCO_CIGO_AUTORIZZAZIONI = 3;
inline constexpr int ELENCO_CIGS_ALTRE = 4;
inline constexpr int ELENCO_CIGS_AUTORIZZAZIONI = 5;
inline constexpr int ELENCO_CIGS_DATI_STATISTICI = 6;

class ucGestioneCIG : public BrowseSection {
  public:
    ucGestioneCIG();

    // Shown again: the lists loaded and the ordinary tab selected.
    void Show() override;

  protected:
    // Ctrl+F1 and Ctrl+F2: the two indemnity details, whatever the tab; Ctrl, Shift or
    // Ctrl+Shift with F8 and F7: the list of that key on the tab shown.
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
};

}  // namespace kal::desk::editor
