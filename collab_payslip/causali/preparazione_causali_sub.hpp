#pragma once
// The preparation of a new collaborator payslip's pay-item table: the rows cleared, the
// collaborator's standing items of the month placed with their definitions, then the items the
// engine inserts by itself (the recovery of undue amounts, the surtax instalments of the month,
// the family bonus).

namespace kal::collab {

struct CalcoloBustaSubContext;

// Flag 0 prepares a new table. 0 prepared; 1 when the payslip stops (the reason shown): the
// definitions cannot be read, or an item the table needs is of a step not built yet.
int fnPreparaCausaliBustaSub(CalcoloBustaSubContext* ctx, int aggiorna);

}  // namespace kal::collab
