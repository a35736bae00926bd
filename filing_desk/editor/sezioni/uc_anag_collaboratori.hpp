#pragma once
// ucAnagCollaboratori: the declaration data of a collaborator ("Tipo" "C") or of another payee
// (any other kind) in the worker's mtele record, with the reliefs of the month as rows of the
// company's tele_rv, and the checks those data must pass before the editor writes them.

#include <memory>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

namespace kal::desk::editor {

class ucAnagCollaboratori : public SezioneLavoratore {
  public:
    ucAnagCollaboratori();
    ~ucAnagCollaboratori() override;

    void Show() override;
    void IUCGest_Refresh() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;
    void IUCGest_TerminaUSC() override;

    int32_t fnCercaUltimoRigo() const;
    ElencoDettaglio& Righe() { return *righe_; }
    // "B" for collaborators, "C" for other payees.
    std::string fnLetteraRighe() const;

  protected:
    QWidget* controlloDelCampo(const std::string& campo) const override;
    bool tastoGiu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;

  private:
    void sbCaricaBrowse();
    std::vector<std::pair<std::string, std::string>> chiave() const;

    std::unique_ptr<ElencoDettaglio> righe_;
    std::unique_ptr<toolbox::AISRecord> rigaLista_;
    std::unique_ptr<toolbox::AISArchivio> teleRv_;
};

}  // namespace kal::desk::editor
