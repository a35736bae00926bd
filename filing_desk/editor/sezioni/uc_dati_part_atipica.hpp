#pragma once
// ucDatiPart_Atipica: the atypical contribution on the worker's tele_p record of the month: its
// period, weeks and taxable amount, and the contribution, the total of the worker's
// reconciliation lines of mapping 102, changed only through their detail window (Ctrl+F1). "Al"
// is open only while "Dal" holds a date; a period asks for the other four values.

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

class ucDatiPart_Atipica : public SectionFrame {
  public:
    // The places of the inputs in the control array; the contribution is display 0.
    enum Input { Dal = 0, Al = 1, Settimane = 2, Imponibile = 3 };

    ucDatiPart_Atipica();

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
};

}  // namespace kal::desk::editor
