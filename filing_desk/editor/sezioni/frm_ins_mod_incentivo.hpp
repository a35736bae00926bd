#pragma once
// "Incentivo": one incentive row of a worker's month (tele_rv, fields TRVINC*): the incentive
// type (a DM10 code of the incentives' map), the body that funds it, the current and the arrears
// amounts. The type of a stored row stays as it is; a new row may not repeat a type of the month.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::ui {
class VistaStatica;
}

namespace kal::desk::editor {

class frmInsModIncentivo : public DialogoRiga {
  public:
    frmInsModIncentivo();
    // 0 new row, 1 a stored one: its type is then shut.
    void ImVar(int32_t modo) override;
    int32_t ImVar() const { return imVar_; }
    void sbAbilitaCampiChiave();

    // The funding bodies (State and regions, "H00" to "H21") for the funding-body field; the list
    // stays empty for any other field.
    static void sbCaricaVistaCodici(const std::string& campo, ui::VistaStatica& lista);

    // The DM10 map of the incentive types.
    static constexpr int32_t MAPPATURA_INCENTIVI = 140;

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    int32_t imVar_ = 0;
};

}  // namespace kal::desk::editor
