#pragma once
// The employer contributions of a wage-cost survey element: the payslip's employer rate on the
// element's ordinary base and the additional rate on its additional-rate base, less the
// reductions, the fiscalisation and the relief the qualification, contract and relief tables
// grant, plus the further contributions due; and the survey's element 2, the contributions of the
// payslip itself.
//
// Routines of contributi/rilievo_contributi that apply the NASpI additional contribution, kept in
// a file of their own.

#include <vector>
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

// The net employer contributions of an element: `tipo` 2 the payslip itself, -99 a part apart,
// otherwise the survey code of the contributions element. `modulo` (2 x 351 bytes) receives the
// detail when given. `ok` false when a routine it needs is missing.
core::Dec sbContributiElementoRilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                        const RiduzioniContributiveBusta& rid, core::Dec imponibile,
                                        const core::Dec* imponibileAggiuntivo, int tipo,
                                        char* modulo, bool* ok);
// Element 2 appended to the list (A2 the contributions, A3 the ordinary base, A4 the
// additional-rate base); the total and the base accumulator grow by it.
bool sbContributiBustaRilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                const RiduzioniContributiveBusta& rid,
                                std::vector<ElementoRilSalari>& elenco, core::Dec& totale,
                                core::Dec& base);

}  // namespace kal::payslip
