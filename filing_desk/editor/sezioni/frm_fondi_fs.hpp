#pragma once
// The two row dialogs of the railway fund and of the former postal employees, which name the
// fields they edit through the field list their opener gives (`MacroCampi`, "field|field|..."):
// "Preavviso", a notice-period row of a year (the year, pay, paid and useful days, thirteenth-
// month pay, accessory earnings and special supplementary allowance), and "Contribuzione
// sindacalisti", a union-contribution row of a year (the year, pay and thirteenth-month pay). Both
// ask for the year, whatever field it is bound to; neither tells a new row from a changed one.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::desk::editor {

class frmPreavvisoFondiFS : public DialogoRiga {
  public:
    frmPreavvisoFondiFS();
    // Binds the seven inputs, in order, to the first seven names; empty keeps the inputs' own.
    void MacroCampi(const std::string& macro) { sbImpostaCampiDaMacro(macro); }
    // Kept only: a new row and a changed one are edited alike.
    void ImVar(int32_t modo) override { imVar_ = modo; }
    int32_t ImVar() const { return imVar_; }

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    int32_t imVar_ = 0;
};

class frmSindacalistiFondiFS : public DialogoRiga {
  public:
    frmSindacalistiFondiFS();
    // Binds the three inputs, in order, to the first three names; empty keeps the inputs' own.
    void MacroCampi(const std::string& macro) { sbImpostaCampiDaMacro(macro); }
    void ImVar(int32_t modo) override { imVar_ = modo; }
    int32_t ImVar() const { return imVar_; }

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    int32_t imVar_ = 0;
};

}  // namespace kal::desk::editor
