#pragma once
// Mapping of one payslip of the declaration month into DM10 postings: the payslip's pay items,
// then its contribution items in their fixed order (the TFR and fund items, the CIG supplements,
// the reliefs and incentives, the entertainment workers' contributions, the end-of-employment
// contribution and the qualification's fund items), each posted through the posting engine into
// the worker's declaration records of the month.
//
// Records are the caller's images: the run's parameter record (512 bytes), the company's payroll
// record, the employee master record, the employee's further data, the payslip (2,048 bytes), its
// pay-item record and the worker's mtele "DC" record of the month (the worker key of every
// posting). None of them is changed, except the parameter record's work fields.

namespace kal::filing {

// Maps one payslip of the declaration month: pay items and contribution items. `recordA` is the
// payslip's other data (default category at 508), `recordB` its new-adjustment data; `modo`,
// `contatore` and `opzione` are handed on to the steps that use them. The worker record `mtele` is
// marked by the Covid suspension step.
void sbMappaCausaliBusta(char* parametri, const char* recordAzienda, const char* dipendente,
                         const char* datiDipendente, const char* busta, const char* recordA,
                         const char* recordB, const char* vociBusta, int modo, char* mtele,
                         int* contatore, int opzione);

}  // namespace kal::filing
