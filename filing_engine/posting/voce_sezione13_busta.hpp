#pragma once
// The section-13 item of a payslip: the company's section-13 code on the payslip's contribution
// base, for the employees marked for it, with the Covid side posting of a suspended worker.

namespace kal::filing {

// Posts the company's code when it is a DM10 code of section 13 and the employee is marked: the
// amount is the payslip's 1490 when not zero, else its contribution base (698) plus its items of
// class AUTOTR; the item's qualifier is 'X' when the payslip's INPS position (number at 162),
// valid in the declaration period, has 'S' at 509, else blank. A worker in a Covid suspension
// also gets the amount under the position's code: with '-' for a credit code, with '+' for a
// debit code whose table record has 'X' at 134. `qualifica` may be null.
void sbPostaVoceSezione13Busta(const char* parametri, const char* mtele, const char* recordAzienda,
                               const char* dipendente, const char* busta, const char* qualifica);

}  // namespace kal::filing
