#pragma once
// ucDatiAzienda: who the company is in the month (tax code, name, INPS position) and the
// company-level data the UniEmens file needs for the worker's kind of declaration: the four
// contribution characteristics (authorisation code and CSC code) for employees and company
// declarations, the postal code and the ISTAT activity code for collaborators and other payees.
// It edits the company record of the month, which the editor writes once every section agreed.

#include <string>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

class QFormLayout;

namespace kal::ui {
class KalSpread;
}

namespace kal::desk::editor {

class ucDatiAzienda : public SezioneLavoratore {
  public:
    ucDatiAzienda();

    void Show() override;
    void IUCGest_sbAbilitaDisabilitaCampi() override;
    void IUCGest_Refresh() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    // Releases the grid from the record first: once the section ends no cell reaches it.
    void IUCGest_TerminaUSC() override;

    // The worker's kind of declaration (the first letter of MTTR_PER), set by the editor as the
    // property "Tipo".
    std::string Tipo() const { return testoProprieta("Tipo"); }

    // F5 on the ISTAT code: the activity codes' look-up.
    void sbListaIstat();

    ui::KalSpread* Griglia() const { return griglia_; }
    // Whether the row of the field shows, and its place (0 = first row of the section).
    bool RigaVisibile(const char* campo) const;
    int PosizioneRiga(const char* campo) const;

  protected:
    QWidget* controlloDelCampo(const std::string& campo) const override;

  private:
    void sbScriviCaratteristiche();
    QWidget* campoRiga(const char* campo) const;

    QFormLayout* modulo_ = nullptr;
    ui::KalSpread* griglia_ = nullptr;
};

}  // namespace kal::desk::editor
