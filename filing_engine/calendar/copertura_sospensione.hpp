#pragma once
// Coverage of a week for a payslip with a suspension period: a week whose days of the month are
// all suspended or not workable is declared without coverage.

namespace kal::filing {

// The coverage of week `settimana` (of the payslip's year) for payslip `busta`: when the payslip
// carries a suspension (letter at 1553, first and last day at 1554 and 1568) and the employee's
// day classes can be read, '0' unless the days of the week within the payslip's month, the
// suspended days excluded, hold a working day (class 'L', 'X', 'Y' or 'Z'); `copertura` otherwise.
char fnCoperturaSospensione(const char* azienda, const char* parametri, const char* dipendente,
                            const char* busta, int settimana, char copertura);

}  // namespace kal::filing
