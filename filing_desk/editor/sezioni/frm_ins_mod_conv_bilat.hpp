#pragma once
// "Convenzione bilaterale": one bilateral-agreement row of the worker's month (kind "H" of
// tele_s): the agreement's code, its taxable amount, variable and fixed contributions, the total
// and the month and year it refers to. The code is required and is either an INPS causal of the
// agreements or one of the special codes; a missing total, month or year is a warning.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::ui {
class KalCombo;
}

namespace kal::desk::editor {

class frmInsModConvBilat : public DialogoRiga {
  public:
    frmInsModConvBilat();
    ui::KalCombo* KalCombo(int indice) const { return indice == 0 ? mese_ : nullptr; }
    // F5 on the code: INPS's causals of the agreements, from the code typed.
    void sbListaCodici();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    ui::KalCombo* mese_ = nullptr;
};

// True when INPS's causal table holds the code among the causals of the agreements (kind "A");
// a table that does not open or read answers false after its message.
bool fnEsisteCausaleConvBilat(const std::string& codice);

}  // namespace kal::desk::editor
