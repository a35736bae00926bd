#pragma once
// "Dati autorizzazione": the authorisation of a wage-supplement row of the worker's month
// (tele_rv): its number, the authorised hours and the date, in whichever three fields the opener
// names. A row being changed keeps its number and date. No check: what is typed is written.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::desk::editor {

class frmCIGDatiAut : public DialogoRiga {
  public:
    frmCIGDatiAut();

    // "number|hours|date": the fields the three inputs edit; set before the row is handed over.
    void MacroCampi(const std::string& macro);
    // 0 new row, 1 the selected row: the number and the date are then shut.
    void ImVar(int32_t modo) override;
    int32_t ImVar() const { return imVar_; }

  private:
    int32_t imVar_ = 0;
};

}  // namespace kal::desk::editor
