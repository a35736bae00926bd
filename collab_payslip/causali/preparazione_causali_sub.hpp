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
// The 730 advances' refund rows ('-' "IRPAC2", "IRPAC4", "CEDAC2", "CEDAC4") of the table taken
// away and, unless the collaborator's withholdings are suspended in the month, inserted again
// after the rows in use with the month's amounts (those without an amount stay out). Nothing on
// the main payslip of a ceased collaborator.
void sbAggiornaCausaliAccontoSub(CalcoloBustaSubContext* ctx);

}  // namespace kal::collab
