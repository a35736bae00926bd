#pragma once
// The employer contributions of a wage-cost survey element: the payslip's employer rate on the
// element's ordinary base and the additional rate on its additional-rate base, less the
// reductions, the fiscalisation and the relief the qualification, contract and relief tables
// grant, plus the further contributions due; and the survey's element 2, the contributions of the
// payslip itself.

#include <vector>

#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

// The survey type of the payslip's own contributions, and of a part computed apart.
inline constexpr int TIPO_CONTRIBUTI_BUSTA = 2;
inline constexpr int TIPO_PARTE_A_PARTE = -99;

// The qualification record of the payslip (2,048 bytes) with the payslip's period key: true read.
bool fnLeggiQualificaRilSalari(const char* busta, const char* nuovoConguaglio,
                               std::vector<char>& record);

// The payslip's reduction data (`nuovoConguaglio` may be null; `unita` the unit count or null).
void sbCaricaRiduzioniContributiveBusta(RiduzioniContributiveBusta& rid, const char* busta,
                                        const char* nuovoConguaglio, const char* anagrafica,
                                        int qualifica, int contratto, char variante,
                                        const pds::Campo& baseSgravio, const int* unita, int ditta);

// 1 when "/usr/pag/base/sgravi" holds the relief record "A" + code (into `record`), else 0.
int fnLeggiSgravio(char* record, int codice);

// The employer rate and contributions of an amount.
struct ContributiDatore {
    core::Dec aliquota;
    core::Dec contributi;
    core::Dec aliquotaAggiuntiva;
    core::Dec contributiAggiuntivi;
    core::Dec totale;
    core::Dec imponibileTotale;
    core::Dec imponibile;
    core::Dec imponibileAggiuntivo;
    bool letto = false;  // false when the supplementary master could not be read
};
// `imponibileAggiuntivo` null: no additional-rate base.
ContributiDatore sbContributiDatoreImporto(int ditta, const char* anagrafica, const char* qualifica,
                                           const char* busta, const char* nuovoConguaglio,
                                           const char* sbuste, core::Dec imponibile,
                                           const core::Dec* imponibileAggiuntivo);

// The solidarity contribution due on the payslip's fund contributions (sector entities,
// bilateral bodies, assistance fund, pension fund, fund items, COCONT and M9 items), monthly or
// over the period of a periodic table.
core::Dec sbBaseContributoSolidarieta(const RecordRilievo& r, const VociRilievo& voci,
                                      const char* qualifica);

// Sum of the items of code 10453, rounded.
core::Dec sbTotaleCausale10453(const VociRilievo& voci);
// The untaken-holiday contribution items (FERCOH, FERCOG, PERCOH, ALTCOH, ALTCOG, each rounded on
// its own); `esteso` adds FGOACH, FGOACG, PGOACH, AGOACH, AGOACG unrounded. The total is rounded.
core::Dec sbTotaleCausaliFerieContributi(const VociRilievo& voci, int esteso);
// Sum of the context rows of the personalisation (6 characters), rounded.
core::Dec sbTotaleCausaleRighe(const CalcoloBustaContext* ctx, const char* personalizzazione);

// The employer rate of the payslip as step 2 and 3 of the employer contributions give it.
core::Dec aliquotaDatore(const char* anagrafica, const char* supplementari, const char* qualifica,
                         const char* busta, const char* nuovoConguaglio, const char* sbuste,
                         int ditta);
bool leggiSupplementari(const char* anagrafica, std::vector<char>& record);

}  // namespace kal::payslip
