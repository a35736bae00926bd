#pragma once
// "Altri importi a conguaglio": one other adjustment amount of the public-sector company
// declaration (tele_z2, kind "AC"): the typology, one of three codes that F5 lists, and the
// amount. Insert and modify behave alike.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::ui {
class VistaStatica;
}

namespace kal::desk::editor {

// The list "Tipologia conguaglio" for the field "DMB_TIPCONG"; any other field leaves the list
// as it is.
void sbCaricaVistaTipologiaConguaglio(const std::string& nomeCampo, ui::VistaStatica& lista);

class frmDmaAltriImpCong : public DialogoRiga {
  public:
    frmDmaAltriImpCong();
    // F5 on the typology: the chosen code goes into the input as if typed.
    void sbListaTipologie();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

}  // namespace kal::desk::editor
