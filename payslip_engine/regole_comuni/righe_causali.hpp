#pragma once
// The 40 pay-item rows of a payslip in the calculation context: fill a row from its definition,
// clear, remove, compact, refill, insert by personalisation or period, find, remove by
// personalisation. Rows stay compact: used 'T' rows first, then 'C' rows, then free rows (code 0),
// so that scans stop at the first free row. A row never goes past row 39. Reaching, reading and
// clearing a row are the context's (righe_busta.hpp).
//
// Routines of causali/righe_causali that stages below the pay items apply too, so they sit here, in
// the folder of the rules the stages share, where every stage that uses them can see them.

#include "payslip_engine/contesto/righe_busta.hpp"

#include <string_view>

namespace kal::payslip {

struct CalcoloBustaContext;

// Takes the row's movements out of the holiday and leave ledger and clears it (no compaction).
void fnEliminaRigaCausale(CalcoloBustaContext* ctx, int n);
// Used 'T' rows, then used 'C' rows, in their order; every other row cleared; the ledger booked
// again for the rows with an absence class.
void sbCompattaRigheCausali(CalcoloBustaContext* ctx);
// The first of the 40 rows whose personalisation begins with the text; -1 when none.
int fnTrovaRigaPersonalizzazione(const CalcoloBustaContext* ctx, const char* testo);
std::string_view vista(const char* testo, int lunghezza);

}  // namespace kal::payslip
