#pragma once
// ucEnpDatiAzienda ("Dati azienda" of the entertainment and sports declaration): the company's
// name and tax code, shown only, the group code and number of activities of its position, which
// the consultant may type over, and the amount the company owes for the month ("Importo da
// versare"). The amount is recomputed on every show and refresh: the empty detail template is
// copied to the section's reconciliation archive "exenpvis" and the engine totals the month's
// detail rows of the position into it, worker by worker. "&Quadratura" lists that archive as the
// last computation left it. The archive lives in a folder of a unique name in the user's private
// temporary folder, made by the section's first computation, so that two consultants (or two
// editors of one) showing the company at once never write into each other's archive; archive and
// folder go with the section.

#include <QPushButton>
#include <string>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

class ucEnpDatiAzienda : public SectionFrame {
  public:
    ucEnpDatiAzienda();
    ~ucEnpDatiAzienda() override;

    // Computes the amount and shows it; any failure leaves the amount shown as it was.
    void sbCalcolaImportoDaVersare();
    QPushButton* cmdQuadratura() const { return cmdQuadratura_; }
    // The reconciliation archive of the last computation (without extension); empty before one.
    const std::string& PercorsoQuadratura() const { return percorso_; }

  protected:
    void sbAbilitaCampiSezione() override { sbCalcolaImportoDaVersare(); }

  private:
    void cmdQuadratura_Click();

    QPushButton* cmdQuadratura_ = nullptr;
    std::string cartella_;
    std::string percorso_;
};

}  // namespace kal::desk::editor
