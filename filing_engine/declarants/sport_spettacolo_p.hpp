#pragma once
// The entertainment and sports worker's 'P' section records of tele_s: one per pay code of the
// month (termination pay, additional monthly pays, increases and decreases of pay, and the
// amounts of the main table by code), each with its amount and period.

namespace kal::filing {

// Writes the worker's 'P' records under the key of his pay-data record `teleP`
// (sbChiaveRigaTeleS), each found or created by its code at 243, with the employee's code at 1395
// at 277:
// - "CL" for an additional payslip ('A' at 7, 'N' at 12) with an amount at 698 when the payslip
//   ending the employment is found (by the worker record `chiaveLavoratore`) with a termination
//   date: the amount at 698 and the payslip's
//   dates at 1969/1973;
// - for each pay item whose class gives a code ("TR", "QR", "GR", "AI", "DI"): the item's amount
//   (made positive; for an additional payslip of the matching kind at 12 the other data's entity
//   amount at 66 + 7 x `indiceEnte`), over the item's dates ("AI", "DI") or the year of accrual up
//   to the company's month of payment (`azienda` at 393, 389, 411, 413), clipped to the hiring
//   and termination dates; written only with both dates and an amount, and then added to
//   `secondaTabella` by code;
// - "IN" for each used entry of `tabella` with an amount, with the entry's code at 277.
// 0 done, else the first failed write (shown), which ends the records.
int fnScriviRecordTeleS_P(char* tabella, char* secondaTabella, const char* chiaveLavoratore,
                          const char* teleP, const char* parametri, const char* azienda,
                          const char* dipendente, const char* busta, const char* altriDati,
                          const char* voci, int indiceEnte);

}  // namespace kal::filing
