#pragma once
// ucDatiPart_PrevMar: the seafarers' pension fund on the worker's tele_p record. The average
// daily pay belongs to the declarations up to December 2014; the fixed, variable and overtime
// components of the pay, the landing day and the company or individual contract to those from
// January 2015. Both frames stay open; the record's year decides, when the section is checked,
// which of them may hold values. The previous month's section is not checked.

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

class ucDatiPart_PrevMar : public SectionFrame {
  public:
    // The places of the inputs in the control array; the contract is check box 0.
    enum Input {
        RetrMedia = 0,
        CompFisse = 1,
        CompVariabili = 2,
        CompStraord = 3,
        GiornoSbarco = 4
    };

    ucDatiPart_PrevMar();

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
};

}  // namespace kal::desk::editor
