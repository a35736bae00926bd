#pragma once
// ucLavDivAbile: the disabled worker's contribution benefit on the worker's month record. The
// region or autonomous province granting it ("H01" to "H21") is required; the benefit causal (the
// band of the relief, "D50", "D60", "D75", "D00") may stay empty. The current and arrears amounts
// are the totals of the worker's reconciliation lines of mappings 137 and 138, changed only
// through their detail windows (Ctrl+F1, Ctrl+F2).

#include <string>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::ui {
class VistaStatica;
}

namespace kal::desk::editor {

class ucLavDivAbile : public SectionFrame {
  public:
    ucLavDivAbile();

    // Fills the list of the codes of the field: "TRLAVDISCAU" the causals, "TRLDABENREG" the
    // regions; any other field leaves the list untouched.
    static void sbCaricaVistaCodiciDivAbile(const std::string& campo, ui::VistaStatica& lista);
    // The list "Codici regioni" of the regions and autonomous provinces granting the benefit
    // ("H01" to "H21"): title, header and code rows; the section and the benefit row's window
    // show this one list.
    static void sbCaricaVistaRegioni(ui::VistaStatica& lista);

  protected:
    bool fnControlliSezione(cValidate& cVal) override;

  private:
    // F5 in the input of that place: its list, starting from the input's text; a chosen code
    // becomes the input's value.
    void sbListaCodici(int indice);
};

}  // namespace kal::desk::editor
