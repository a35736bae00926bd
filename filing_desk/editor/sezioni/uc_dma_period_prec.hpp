#pragma once
// ucDmaPeriodPrec: "V1 Periodo precedente", an earlier period of a public employee that the
// declaration adds, replaces, cancels or adjusts (the pay-data record "IP"). Beside the period's
// days, cessation code, monthly pays and pays of the month's section it edits the variation
// causal (required), the rate code, the reason of use (required with causal 7) and the act
// behind it (its identifier, date, number, register, organ and the organ's seat). The lists of
// the causal, rate, reason, organ and act identifier are the static code lists of their fields.

#include <string>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

class ucDmaPeriodPrec : public SectionFrame {
  public:
    ucDmaPeriodPrec();

  protected:
    bool fnControlliSezione(cValidate& cVal) override;

  private:
    // F5 in a list input: the field's code list from the input's text; a chosen code becomes the
    // input's value.
    void sbListaCodici(int indice, const char* campo);
    // F5 in the cessation code: the cessation and suspension codes of "tabdma".
    void sbListaCessazioni();
};

}  // namespace kal::desk::editor
