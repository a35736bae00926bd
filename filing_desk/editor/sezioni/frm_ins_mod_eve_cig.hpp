#pragma once
// "Gestione evento CIG": one wage-supplement event of the worker's month (tele_cg, kind "B"): the
// kind and identifier of the event, the worker's availability declaration ("Did") with the
// professional qualifications, direct payment with the union code, IBAN and the amounts paid with
// it, and the tax deductions asked. What can be typed follows in a cascade: the identifier once
// the kind is given, the declaration and the direct payment once the event is identified, the
// qualifications only with the declaration, the payment's data and deductions only while the
// payment is direct; what is shut is emptied.

#include <vector>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::ui {
class KalCheck;
}

namespace kal::desk::editor {

class frmInsModEveCig : public DialogoRiga {
  public:
    frmInsModEveCig();

    // The check boxes: 0 availability declaration, 1 direct payment, 2 employee deduction, 3
    // dependants' deduction.
    ui::KalCheck* KalCheck(int indice) const;
    void sbAbilitaCampi() override;

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    std::vector<ui::KalCheck*> check_;
};

}  // namespace kal::desk::editor
