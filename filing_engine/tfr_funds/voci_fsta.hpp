#pragma once
// The monthly items "FSTA" of the employees whose C data (dipc, 4,096 bytes) carry the fund code
// "18" at 2132 (or "11" for the companies with 'S' at 2036 of their payroll record): from June
// 2022, an amount per month worked out from the employee's base payslips of that month, by the
// selector at 1777 of the C data.
//
// Records: the run's parameters, the payroll company record (fund code at 1189), the employee
// record (2,048 bytes: decimals at 650 and 657, year at 1821, number at 2), the payslip in work
// and the worker's mtele record.

namespace kal::filing {

// For the month's main payslip (kind 'B' number 0, or kind 'A' number 0 when the month has no
// kind 'B' number 0) with a solidarity fund, from the declaration of June 2022: in June 2022 the
// months April and May and then June, otherwise the declaration month; each month's non-zero
// amount is posted as an item "FSTA" with the identifier "N" and that month as reference. Always
// 0.
int fnPostaVociFSTA(const char* parametri, const char* recordAzienda, const char* dipendente,
                    const char* busta, const char* mtele);

}  // namespace kal::filing
