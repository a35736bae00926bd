#pragma once
// The TFR recoveries of solidarity contracts that the payroll recorded for an employee's month
// ("/usr/pag/<company>/rectfrso", records "A" read by year, month and employee).

#include <functional>

namespace kal::filing {

// Calls `visita` with each "A" record of the run's year and month of the employee (`dipendente`,
// the payroll employee record), of INPS position `numeroPosizione` (below 0: every position). False
// when the archive cannot be opened (shown), true otherwise.
bool fnScorriRectfrsoMese(const char* parametri, const char* dipendente, int numeroPosizione,
                          const std::function<void(const char* record)>& visita);

}  // namespace kal::filing
