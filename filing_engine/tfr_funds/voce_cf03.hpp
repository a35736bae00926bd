#pragma once
// The worker's "CF03" item of January: the part of last year's "L431" recovery that the TFR
// treasury fund bore, taken from the fund's share of the contributions of last year's base
// payslips, posted for the worker and kept in his supplementary data of the year.
//
// Records are the caller's images: run parameters, the company's payroll record, the employee
// record, the worker's mtele "DC" record of the month (the worker key of the posting) and his
// tele_p record (2,048 bytes).

namespace kal::filing {

// For an employee whose supplementary data of last year have 'S' at 304: the "L431" items of his
// tele_rv "O" records of last year's months (any position), times the percentage of the fund
// contributions (545) over the INPS bases (698) of last year's base payslips marked 'N' at 1797
// (rounded to 4 decimals), rounded to the currency. That share is kept at 67 of his supplementary
// data of the declaration year; when the company (217) and last year's employee record (546) take
// the recovery and the share is not zero, it is posted under "CF03" for last year with the
// tele_p record written before and read back after. `handleTeleP`, when given and open, is the
// caller's tele_p handle: it is closed around the write and opened again for update (null: none).
// 1 when the item was posted and tele_p read back, else 0.
int fnVoceCF03(const char* parametri, const char* recordAzienda, const char* dipendente,
               const char* record, char* teleP, int* handleTeleP);

}  // namespace kal::filing
