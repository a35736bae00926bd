#pragma once
// Whether an employment of the employee ended in the declaration month: the termination of an
// earlier employment of the month is not on the payslips of the current one, so it is read from
// every base and additional payslip of the month.

namespace kal::filing {

// 1 when one of the employee's payslips of kind 'A' or 'B' of the declaration month (the year and
// month of the run parameters, employee code at 2 of `dipendente`) carries a termination date
// (1765): the first one in key order is copied into `busta` (2,048 bytes) when given. 0 when
// none, or when the company's payslips cannot be opened (shown).
int fnCessazioneNelMese(const char* parametri, const char* dipendente, char* busta);

}  // namespace kal::filing
