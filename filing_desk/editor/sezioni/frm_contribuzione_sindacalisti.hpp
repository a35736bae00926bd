#pragma once
// "Contribuzione sindacalisti": one union official's contribution row of the worker's month (kind
// "A" of tele_s): the year, the period from and to within that year, the taxable amount and the
// contribution. The last day is open only once the first is given. For the month before the
// contribution is neither shown nor asked for.

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::desk::editor {

class frmContribuzioneSindacalisti : public DialogoRiga {
  public:
    frmContribuzioneSindacalisti();
    // 1 for the month before, 0 for the declared month; set before the window shows.
    void Periodo(int32_t periodo);
    int32_t Periodo() const { return periodo_; }
    void sbAbilitaCampi() override;

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    int32_t periodo_ = 0;
};

}  // namespace kal::desk::editor
