#pragma once
// ucEnpCausaleExtra ("Causale extracontributiva" of the entertainment and sports declaration):
// the one extra-contribution causal of the company's month on its company record. The only
// causal offered and accepted is "044" (additional sums for a payment omitted or made late); its
// amount and its debit or credit sign are open only while a causal is recorded, and emptied when
// it goes. The rate code is checked against the rate table's codes ("Q" records of ageali); the
// reference amount and the period are kept as typed.

#include <string>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::ui {
class VistaStatica;
}

namespace kal::desk::editor {

class ucEnpCausaleExtra : public SectionFrame {
  public:
    ucEnpCausaleExtra();

    // The list "Codice causale extracontributiva": "code|description" rows.
    static void sbCaricaVistaCausaleExtra(ui::VistaStatica& lista);
    // F5 on the causal code: the list from the input's text; a chosen code becomes its value.
    void sbListaCausale();
    // F5 on the rate code: the rate table's codes; a chosen code is stored, a list left without
    // a choice gives the focus back to the input.
    void sbListaAliquota();

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
};

}  // namespace kal::desk::editor
