#pragma once
// The two row dialogs of the pre-1995 funds: "Arretrati", an arrears row (kind "E" of tele_s:
// the year, the months from and to, the pensionable and the additional pay; the last month is
// chosen only once the first is given), and "Contribuzione sindacali", a union-contribution row
// of the funds' year (kind "B": the year and the pensionable pay). Both ask for the year.

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::ui {
class KalCombo;
}

namespace kal::desk::editor {

class frmArretratiFondiAnte95 : public DialogoRiga {
  public:
    frmArretratiFondiAnte95();
    // 8 the first month, 0 the last.
    ui::KalCombo* KalCombo(int indice) const;
    void sbAbilitaCampi() override;

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    ui::KalCombo* daMese_ = nullptr;
    ui::KalCombo* aMese_ = nullptr;
};

class frmSindacalistiFondiAnte95 : public DialogoRiga {
  public:
    frmSindacalistiFondiAnte95();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

}  // namespace kal::desk::editor
