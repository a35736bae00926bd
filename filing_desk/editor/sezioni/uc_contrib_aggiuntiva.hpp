#pragma once
// ucContribAggiuntiva: the additional contribution of 1% (base, contribution, regularisation)
// and the integration fund (base, contribution) of the worker's pay data of the month. The bases
// are typed; each contribution is the total of the worker's reconciliation lines of its mapping,
// set from the reconciliation-detail window, after which the editor recomputes the balancing.

#include <array>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

class QPushButton;

namespace kal::desk::editor {

class ucContribAggiuntiva : public SezioneLavoratore {
  public:
    ucContribAggiuntiva();

    void Show() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    void IUCGest_AttivaDisattivaControlli(bool bAttiva) override;

    // Opens the detail of amount n (0 to 3).
    void sbApriDettaglio(int n);
    QPushButton* cmdDettaglio(int n) const { return cmdDettaglio_.at(static_cast<std::size_t>(n)); }

  protected:
    // No field of the editor's checks belongs to this section: only the page is selected.
    QWidget* controlloDelCampo(const std::string&) const override { return nullptr; }
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;

  private:
    std::array<QPushButton*, 4> cmdDettaglio_{};
};

}  // namespace kal::desk::editor
