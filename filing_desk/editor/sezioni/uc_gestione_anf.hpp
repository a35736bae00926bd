#pragma once
// ucGestioneANF: the worker's family allowances of the month. The items the employer owes ("A
// debito", rows of kind "H" of tele_rv) and those it advanced and recovers ("A credito", kind
// "I"), each a DM10 causal and its amount, and the current allowances credited, the total of the
// worker's reconciliation lines of mapping 131. From July 2020 the allowances are declared among
// the pay data's additional information: the rows already present can still be changed or
// deleted, but no new row is added and no change reaches the reconciliation, and the current
// allowances become a plain amount typed in.

#include <cstdint>
#include <memory>

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

// The DM10 mappings of the allowances' causals.
inline constexpr int32_t MAPPATURA_ANF_A_DEBITO = 114;
inline constexpr int32_t MAPPATURA_ANF_A_CREDITO = 115;

// Where the editor's button "Vedi Informazioni aggiuntive" stands in the section, in twips:
// below the label "Assegni correnti" (its top and height), at the left of the debit list's
// toolbar.
struct PosizioneInfoAggiuntive {
    int32_t lTop = 0;
    int32_t lLeft = 0;
};
PosizioneInfoAggiuntive fnPosizioneInfoAggiuntive(int32_t topEtichetta, int32_t altezzaEtichetta,
                                                  int32_t leftBarra);

class ucGestioneANF : public BrowseSection {
  public:
    ucGestioneANF();

    void Show() override;
    void IUCGest_Refresh() override;
    // The worker's month falls under the exposure of July 2020, by the record's year and month
    // as they are now.
    bool fnNuovaEsposizione() const;
    // The frame "A credito", which the editor makes the parent of its button.
    QWidget* cmdDatiRetrInfoAgg_getNewParent() const;
    void cmdDatiRetrInfoAgg_getPos(int32_t& lTop, int32_t& lLeft) const;

  protected:
    void sbAbilitaCampiSezione() override;
    bool fnPostaInQuadratura(int) const override { return !fnNuovaEsposizione(); }

  private:
    // "Nuovo" of both lists: disabled under the new exposure.
    void sbStatoNuovo();
};

}  // namespace kal::desk::editor
