#pragma once
// frmInsModAziSom: one user company of a staffing agency's agricultural declaration ("Azienda
// somministrata"), a row of the company's archive "tele_som": its CIDA code, required, and its
// name. The opener has set the row's key; the window never changes it.

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::desk::editor {

class frmInsModAziSom : public DialogoRiga {
  public:
    frmInsModAziSom();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

}  // namespace kal::desk::editor
