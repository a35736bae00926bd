#pragma once
// "Dati autorizzazione": the authorisation of a wage-supplement row of the worker's month
// (tele_rv): its number, the authorised hours and the date, in whichever three fields the opener
// names. A row being changed keeps its number and date. No check: what is typed is written.
// Beside them "&Dettaglio calcolo contributo addizionale" opens what the monthly computation
// stored in the company's "cigcongd" for that authorisation; the button is enabled, once when
// the row is handed over, only when such a record exists.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

class QPushButton;

namespace kal::shell {
class ClsClientApplication;
}
namespace kal::toolbox {
class PdsDescrittore;
}

namespace kal::desk::editor {

class frmCIGDatiAut : public DialogoRiga {
  public:
    frmCIGDatiAut();

    // The opener's context and descriptor set, which the detail window needs; set before the
    // row is handed over.
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ChildApp() const { return contesto_; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    const toolbox::PdsDescrittore* Pds() const { return pds_; }
    // "number|hours|date": the fields the three inputs edit; set before the row is handed over.
    void MacroCampi(const std::string& macro);
    // 0 new row, 1 the selected row: the number and the date are then shut.
    void ImVar(int32_t modo) override;
    int32_t ImVar() const { return imVar_; }

    QPushButton* cmdDettaglio() const { return dettaglio_; }
    void cmdDettaglio_Click() { sbApriDettaglioContributo(); }

  protected:
    void sbAbilitaCampi() override;

  private:
    std::string valore(const std::string& campo) const;
    void sbApriDettaglioContributo();

    int32_t imVar_ = 0;
    std::string campoNumero_;
    std::string campoData_;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    QPushButton* dettaglio_ = nullptr;
};

}  // namespace kal::desk::editor
