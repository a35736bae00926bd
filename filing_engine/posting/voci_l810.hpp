#pragma once
// The code "L810" of the workers flagged for it ('S' at 2036 of the employee's supplementary
// data): the declaration of a month from September 2020 carries once the total of two payslip
// amounts of January to August of the year, as one information item "L810" per month with an
// amount and one contribution item with the total.
//
// Records: the run's parameters, the worker's mtele "DC" record of the month (its worker key is
// the one searched in the company's mtele), the worker's key record of type "R" (a tele_r-style
// record whose key names the worker, not read beyond it here), the employee record (number at 2,
// qualification at 201) and the employee's supplementary data.

namespace kal::filing {

// 1 when the contribution item was posted, else 0: nothing without the flag, nothing when
// "L810" already stands for the worker in a month of the year up to the declaration month.
int fnVociL810(const char* parametri, const char* mtele, const char* chiaveLavoratore,
               const char* dipendente, const char* supplementari);

}  // namespace kal::filing
