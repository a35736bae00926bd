#pragma once
// ucMalattiaMaternita: the worker's sickness and maternity items of the month, on two tabs. On
// each tab a debit and a credit list of coded items of tele_rv (a DM10 causal and its amount,
// kinds "D" and "E" for sickness, "F" and "G" for maternity), each change posted to the worker's
// reconciliation; beside the credit lists the six indemnity totals, each the total of the
// worker's reconciliation lines of its mapping, kept through their detail windows.

#include <cstdint>

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

// The lists by their place in the section.
inline constexpr int ELENCO_MALATTIA_CREDITO = 0;
inline constexpr int ELENCO_MATERNITA_CREDITO = 1;
inline constexpr int ELENCO_MATERNITA_DEBITO = 2;
inline constexpr int ELENCO_MALATTIA_DEBITO = 3;

class ucMalattiaMaternita : public BrowseSection {
  public:
    ucMalattiaMaternita();

    // Shown again: the lists loaded and the sickness tab selected.
    void Show() override;

  protected:
    // Ctrl with F1, F2, F3, F5, F6, F9: the indemnity details, whatever the tab; Ctrl or Shift
    // with F8 and F7: the debit or the credit list of the tab shown.
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
};

}  // namespace kal::desk::editor
