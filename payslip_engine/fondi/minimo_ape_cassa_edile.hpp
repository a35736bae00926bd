#pragma once
// The monthly minimum of the building fund's APE contribution: a worker's month is charged at
// least the table's minimum, once over all the worker's payslips of the month, unless the worker
// joined or left the fund in the month or was absent for 60 hours or more. The new-adjustment
// record of each payslip keeps its ordinary APE contribution and the amount actually charged, so
// that a later payslip of the month charges only what the month still owes.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

// Hours worked (payslip "Ore Lavorate") on the worker's earlier payslips of the month whose fund
// table differs from this payslip's. 0 done, -1 when the payslips cannot be read.
int fnOreAltreBusteCassaEdile(const char* busta, int mese, int anno, core::Dec* risultato);

// Absence hours of the worker's month in the attendance sheet: the hours of the event slots whose
// event is sickness, injury, maternity, wage supplement and the like, and holidays and leave
// while the worker still has a residue of them (under the holiday ledger). `ore` takes the
// count, `ore2` is cleared. 0 done (also when the sheet or the events cannot be opened: the
// count ends there).
int fnOreAssenzaPresenzeAPE(const char* busta, int mese, int anno, core::Dec* ore, core::Dec* ore2,
                            const char* anagrafica, const char* ditta);

// 1 when the APE minimum does not apply to the payslip: the worker leaves before the 19th of the
// month, joins after the 13th, or has 60 hours or more of absence and of work under other fund
// tables in the month. A qualification that cannot be read leaves the minimum applicable (0).
int fnMinimoAPENonApplicabile(const char* busta, int mese, int anno, const char* anagrafica,
                              int modoCalcolo, const char* ditta);

// The ordinary APE contributions and the APE amounts charged on the worker's earlier payslips of
// the month under the same fund table. Nothing for the month's base payslip (number 0).
void sbImportiAPEAltreBuste(const char* busta, core::Dec* ordinario, core::Dec* addebitato);

// The fund table of an earlier payslip of the month that was charged the minimum `minimo` (or
// more): 1 found, with its table into `codice` and its record into `copia` (2,048 bytes) when
// given; 0 none (also for the base payslip).
int fnTabellaMinimoAPEAltraBusta(const char* busta, char* copia, int* codice, core::Dec minimo);

}  // namespace kal::payslip
