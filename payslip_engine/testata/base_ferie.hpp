#pragma once
// The holiday-pay base of a contract: a contract may fix, up to a month, the level pay on which
// the holiday items of a selector (1, 2, 4, 8) are valued, and may leave some header pay items
// out of the base of a selector, in its own pay items or in those of the company's contract.
//
// Routines of ferie/base_ferie that stages below the holidays and the holiday ledger apply too, so
// they sit here, in the payslip's header's folder, where every stage that uses them can see them.

#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The contractual base of the selector into `base` (7-byte decimal): 1 given, 0 none (the level
// record or the qualification missing, the validity over, the selector's switch not 'S').
int fnBaseFerieTabellaQualifica(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                const char* busta, char* base, int selettore);
// 1 when the contract's pay item `codice` is left out of the base of the selector, else 0.
int fnElementoEsclusoBaseFerie(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                               const char* busta, int codice, int selettore);
// The same for the pay items of the company's contract.
int fnElementoEsclusoBaseFerieContratto(CalcoloBustaContext* ctx, const char* ditta,
                                        const char* anagrafica, const char* busta, int codice,
                                        int selettore);

}  // namespace kal::payslip
