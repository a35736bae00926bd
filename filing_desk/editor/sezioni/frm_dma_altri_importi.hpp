#pragma once
// "Altri importi dovuti": one row of other amounts a public-sector company owes in its month
// (tele_z2, kind "Z2"): the month and year of reference, the fund, the kind of amount owed, the
// amount, the kind of operation and of event. The fund is owed; the codes given are checked
// against the public-sector tables and their lists.

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::ui {
class KalCombo;
}

namespace kal::desk::editor {

class frmDmaAltriImporti : public DialogoRiga {
  public:
    frmDmaAltriImporti();
    ui::KalCombo* MeseRiferimento() const { return mese_; }

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    ui::KalCombo* mese_ = nullptr;
};

}  // namespace kal::desk::editor
