#pragma once
// The opening of a stored collaborator payslip for a change: the copy of its records kept for
// the undo, its companion records and pay items read back, and its recalculation while it is
// still the latest of its month.

#include "collab_payslip/contesto/contesto_sub.hpp"

namespace kal::collab {

// An empty variation archive in the work folder, from its template. 0 ready, 1 failure (shown).
int fnCreaArchivioVariazioniSub();
// The payslip's companions: the other data, the adjustment data when `conE`, the summary record,
// the pay-item rows and the notes. 0 read, else the failing reader's code.
int fnLeggiCompagniBustaSub(CalcoloBustaSubContext* ctx, char* altriDati, int conE);
// The opened payslip completed: companions read and, when it is recalculable, recalculated.
// 0 done, 1 refused (the reason is in the context).
int fnCompletaAperturaBustaSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The opening (mode 1). 0 opened (also a historicised payslip, shown only), 1 refused.
int fnGestioneBustaApriSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
