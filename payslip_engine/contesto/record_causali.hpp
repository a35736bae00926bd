#pragma once
// The payslip's pay-item record ('C' in the company's "cbuste"): the 40 rows stored column by
// column under the payslip's key, its builder, its writer (which also commits the payslip's
// buscausa records) and its reader.

namespace kal::payslip {

struct CalcoloBustaContext;

// Fills the columns and slots of a cleared record from the context's rows; the rows looked at
// (40). A marker 'X'/'Y' goes to its byte only where no linked number stands.
int sbCompilaRecordCausaliBusta(const CalcoloBustaContext* ctx, char* record);
// Builds the record of the current payslip and adds it (rewriting it when the key exists) or,
// with `riscrittura`, rewrites the stored one; then commits buscausa. The result of the commit
// (below 1: failure); -1 when cbuste cannot be opened or the record cannot be written.
// `memorizzato`: the caller has just found the record stored, and the add rewrites it at once.
int fnScriviRecordCausaliBusta(CalcoloBustaContext* ctx, int riscrittura, bool memorizzato = false);
// Reads the 'C' record of the payslip whose key the caller left in the context's work record.
// Without a text it restores the fields kept with the items; with a text it adds the negated
// amount of the first item whose personalisation begins with it to `totale`. 1 read, 0 not.
int fnLeggiRecordCausaliBusta(CalcoloBustaContext* ctx, char* totale, const char* testo);

// 1 when the employee's position is '2' and the payslip is an additional payslip of option 'N':
// such a payslip leaves out the employee's RETSOS item.
int fnIsBustaAggiuntivaEsclusa(const char* anagrafica, const char* busta);
// 1 when an additional payslip admits the row's item, 0 when not.
int fnCausaleAmmessaBustaAggiuntiva(CalcoloBustaContext* ctx, int n);

}  // namespace kal::payslip
