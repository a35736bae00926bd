#pragma once
// ucDatiPart_Estero: the contributions paid in the month for a worker sent to a country with a
// partial social-security agreement, at most six rows of contribution type, taxable amount,
// taxable type and contribution. Rows are filled from the top (blanking a row's type closes the
// gap); each filled row must carry known codes and both amounts. A valid section posts the
// contribution of every distinct reconciliation code (the worker's first qualification, the
// contribution type and the taxable type) to the worker's reconciliation, first removing the
// codes that disappeared since the last posting, and has the balancing recomputed.

#include <memory>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::ui {
class KalSpread;
}

namespace kal::desk::editor {

class ucDatiPart_Estero : public SectionFrame {
  public:
    static constexpr int RIGHE = 6;

    ucDatiPart_Estero();
    ~ucDatiPart_Estero() override;

    void Show() override;
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    void IUCGest_Refresh() override;
    void IUCGest_TerminaUSC() override;

    ui::KalSpread* Griglia() const { return griglia_; }
    // The rows as last posted to the reconciliation; null when none was taken.
    const toolbox::AISRecord* RecordQuadratura() const { return recordQuadratura_.get(); }
    void sbAbilitaCelleGriglia();
    // Blanking the type of row r moves the rows below it up.
    void sbCompattaRigheGriglia(int riga);

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
    void sbAbilitaCampiSezione() override { sbAbilitaCelleGriglia(); }

  private:
    void sbAggiornaQuadratura();

    ui::KalSpread* griglia_ = nullptr;
    std::unique_ptr<toolbox::AISRecord> recordQuadratura_;
};

}  // namespace kal::desk::editor
