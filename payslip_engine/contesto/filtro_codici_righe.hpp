#pragma once
// The filter that keeps, among a payslip's wage-supplement work records, those of the pay items
// still on the payslip's rows: a new preparation of the rows deletes only the records of items
// that are gone.

namespace kal::payslip {

// `dati` is the calculation context. 3 (keep and go on) when the record's pay item is the code of
// one of the used rows (the first free row ends the comparison), else 1 (delete).
int fnFiltroConservaCodiciRighe(const char* record, void* dati);

}  // namespace kal::payslip
