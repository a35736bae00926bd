#pragma once
// The running data of the leave items CONORE and CONOR2 to CONOR5: a new payslip that carries
// such an item continues from the data the employee's previous payslips left in their
// new-adjustment record and in their "S" record.

namespace kal::payslip {

struct CalcoloBustaContext;

// Copies the CONOR data of the previous payslips into the payslip's new-adjustment and "S"
// records: for a further payslip of the month the earlier ones of the month, otherwise those of
// the month before up to this payslip (December of the year before for January); later payslips
// overwrite earlier ones. Answers the payslip reader's result (-1 when the payslips cannot be
// read).
int sbRiportaDatiConorBustaPrecedente(CalcoloBustaContext* ctx);

// The payslip reader's visitor: `dati` is the block of the two records to fill (new-adjustment
// record, then "S" record). Always 1.
int fnCallbackRiportoDatiConor(char* busta, void* dati);

// 1 when one of the stored pay items of the payslip has a personalisation that begins with
// `testo`; 0 when none does, when the items cannot be read or a definition is missing.
int fnBustaConCausalePersonalizzazione(const char* busta, const char* testo);

}  // namespace kal::payslip
