#pragma once
// "Recupero premi 2011": one row of kind "L" of tele_s, the month of a recovered result bonus
// with its company and territorial amounts. Without a month the amounts are emptied and shut;
// "Conferma" asks for the month.

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::ui {
class KalCombo;
}

namespace kal::desk::editor {

class frmInsModRecPremi2011 : public DialogoRiga {
  public:
    frmInsModRecPremi2011();
    // Accepted and ignored: the row's fields are fixed.
    void MacroCampi(const std::string&) {}
    ui::KalCombo* KalCombo(int indice) const { return indice == 0 ? mese_ : nullptr; }

  protected:
    void sbAbilitaCampi() override;
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    ui::KalCombo* mese_ = nullptr;
};

}  // namespace kal::desk::editor
