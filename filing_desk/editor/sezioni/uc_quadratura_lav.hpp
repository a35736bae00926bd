#pragma once
// ucQuadraturaLav: the worker's individual reconciliation of the month, read only: every DM10
// code with its debit or credit amount in the worker's reconciliation archive (the collaborators'
// for an entertainment collaborator), over all the employee codes of the worker's tax code, and
// the debit and credit totals. The lines are rebuilt by the engine into a work archive each time
// the section is shown or refreshed.

#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

namespace kal::toolbox {
class AISArchivio;
}
namespace kal::ui {
class KalDisplay;
}

namespace kal::desk::editor {

class ucQuadraturaLav : public SezioneLavoratore {
  public:
    ucQuadraturaLav();
    ~ucQuadraturaLav() override;

    void Show() override;
    void IUCGest_sbAbilitaDisabilitaCampi() override {}
    void IUCGest_Refresh() override { sbCaricaQuadratura(); }
    bool IUCGest_Validate(cValidate&) override;
    bool AltriCampiCompilati(toolbox::AISRecord&) override;

    void sbCaricaQuadratura();
    KalListView* Lista() const { return lista_; }
    ui::KalDisplay* Totale(int indice) const { return indice == 0 ? debito_ : credito_; }
    const std::string& PercorsoLavoro() const { return percorso_; }

  private:
    KalListView* lista_ = nullptr;
    ui::KalDisplay* debito_ = nullptr;
    ui::KalDisplay* credito_ = nullptr;
    std::unique_ptr<toolbox::AISRecord> riga_;
    std::unique_ptr<toolbox::AISArchivio> archivio_;
    std::string percorso_;
};

}  // namespace kal::desk::editor
