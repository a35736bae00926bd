#pragma once
// The information items of the worker's month that leave under Law 104/92 puts into the
// declaration: from May 2023 each absence item of the payslip is declared under its credit code
// with the tax code of the person assisted.

namespace kal::filing {

// Writes one information item (blank layout 36: code 454, text 458 copied for its own length,
// year 270, month 231, first amount 38 when given, amount 147) for the worker of
// `recordLavoratore` (the worker's declaration record) and, when written, records the amount in
// the reconciliation under the code. The writer's result; 0 when the amount is zero or the
// record cannot be built (nothing written).
int fnScriviVoceTeleRv(const char* parametri, const char* recordLavoratore, const char* codice,
                       const char* testo, int anno, int mese, const char* primoImporto,
                       const char* importo);

// For each item of the payslip's pay-item record with an amount whose definition names a Law
// 104/92 absence (class and DM10 code: "FIHAN1" L054/L302 -> "L302", "FAHAN1"/"FAHAN2" L056/L303
// -> "L303", "HANDIC" L057/L306 -> "L306", "ASHAND" L058/L307 -> "L307", "CON151" L070/L308 ->
// "L308") and whose start date lies in May 2023 or later: the item under that code, for the
// year and month of its start, with the assisted person's tax code of the item's detail record
// (buscausa row of the item's number; blank without one).
void sbVociLegge104(const char* parametri, const char* recordLavoratore, const char* persona,
                    const char* busta, const char* voci);

}  // namespace kal::filing
