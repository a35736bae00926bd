#pragma once
// "Settimana": one week of a home worker (tele_r, kind "E"): its progressive number, its coverage
// and up to nineteen event codes, kept contiguous. Nothing but the number can be typed until the
// week has one, and emptying the number empties the whole week.

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::ui {
class KalSpread;
}

namespace kal::desk::editor {

class frmSettimanaDomicilio : public DialogoRiga {
  public:
    frmSettimanaDomicilio();
    ~frmSettimanaDomicilio() override;

    ui::KalSpread* GrigliaEventi() const { return eventi_; }
    // The event rows open for typing: with offset 1 a row below a filled one (and row 1), with
    // offset 0 none.
    void sbAbilitaRigheEventi(int offset);
    // After the event of a row was emptied, the codes below it move up one row.
    void sbCompattaEventi(int riga);

    static constexpr int RIGHE_EVENTI = 19;

  protected:
    void sbPrimaDelCollegamento() override;
    void sbAbilitaCampi() override;
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    ui::KalSpread* eventi_ = nullptr;
};

}  // namespace kal::desk::editor
