#pragma once
// A row of the statistical data of an extraordinary wage supplement (CIGS) in a worker's month:
// causal (a DM10 code), hours and amount, in whichever three fields the opener names. F5 on the
// causal lists the codes of its mapping; "Conferma" refuses an empty causal and, on a new row,
// one another row of the worker's month already holds, and warns of a code outside the mapping.

#include <string>

#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::desk::editor {

class frmInsModCIGSDatiStat : public DialogoRiga {
  public:
    frmInsModCIGSDatiStat();

    // "causal|hours|amount": the fields the three inputs edit; set before the row is handed over.
    void MacroCampi(const std::string& macro);
    // The mapping of the causal; without one, the statistical causal's own (120) or none.
    void CodiceMappatura(MappaturaDM10 mappatura) { codiceMappatura_ = std::move(mappatura); }
    MappaturaDM10 fnMappaturaCausale() const;
    // 0 new row, 1 the selected row: the causal is then shut.
    void ImVar(int32_t modo) override;
    int32_t ImVar() const { return imVar_; }
    void sbListaCodici();

    // The mapping of the statistical causal of the wage-supplement rows.
    static constexpr int32_t MAPPATURA_CIGS_DATI_STATISTICI = 120;

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    MappaturaDM10 codiceMappatura_;
    int32_t imVar_ = 0;
};

}  // namespace kal::desk::editor
