#pragma once
// "Arretrati": one tax-collection arrears row of the worker's month (kind "D" of tele_s): the
// year and month the arrears refer to and their pensionable pay. The month is chosen only once
// the year is given (emptying the year empties it); "Conferma" asks for the year, then the month.

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::ui {
class KalCombo;
}

namespace kal::desk::editor {

class frmArretratiEsattoriali : public DialogoRiga {
  public:
    frmArretratiEsattoriali();
    ui::KalCombo* KalCombo(int indice) const { return indice == 8 ? mese_ : nullptr; }
    void sbAbilitaCampi() override;

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    ui::KalCombo* mese_ = nullptr;
};

}  // namespace kal::desk::editor
