#pragma once
// ucExDmagDenAzi: the agricultural company declaration of the month ("Denuncia aziendale" of an
// agricultural worker's tree): the number of workers stated for the reconciliation, and how many
// fixed-term (OTD) and open-ended (OTI) workers the month's declarations hold for the company's
// position, each with the list of those workers. The counts are made by the engine into a work
// archive of this section alone, removed when the section goes.

#include <array>
#include <string>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

class QPushButton;

namespace kal::ui {
class KalDisplay;
}

namespace kal::desk::editor {

class ucExDmagDenAzi : public SezioneLavoratore {
  public:
    ucExDmagDenAzi();
    ~ucExDmagDenAzi() override;

    void Show() override;
    void IUCGest_sbAbilitaDisabilitaCampi() override {}
    void IUCGest_Refresh() override { sbContaLavoratori(); }
    bool IUCGest_Validate(cValidate& cVal) override;
    bool AltriCampiCompilati(toolbox::AISRecord&) override { return false; }

    // Counts the month's OTD and OTI workers of the position into the work archive.
    void sbContaLavoratori();
    // The workers of a kind (1 OTD, 2 OTI) in their window.
    void sbApriDettaglio(int tipoCalcolo);

    const std::string& PercorsoLavoro() const { return percorso_; }
    ui::KalDisplay* Contatore(int indice) const {
        return contatori_.at(static_cast<std::size_t>(indice));
    }
    QPushButton* cmdDettaglio(int indice) const {
        return dettagli_.at(static_cast<std::size_t>(indice));
    }

  private:
    void sbCreaArchivioLavoro();

    std::string percorso_;
    std::array<ui::KalDisplay*, 2> contatori_{};
    std::array<QPushButton*, 2> dettagli_{};
};

}  // namespace kal::desk::editor
