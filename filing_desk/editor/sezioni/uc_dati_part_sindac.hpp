#pragma once
// ucDatiPart_Sindac: the union officials' contributions of the worker's month, rows "A" of
// tele_s, each a year, a period, a taxable amount and a contribution, kept through the window
// "Contribuzione sindacalisti". The section has no field of its own and no check: the window
// checks each row. The month before lists its rows without the contribution, which it does not
// declare.

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

class ucDatiPart_Sindac : public BrowseSection {
  public:
    ucDatiPart_Sindac();

    void Show() override;
    int32_t PeriodoElenco() const { return PeriodoSezione(); }
};

}  // namespace kal::desk::editor
