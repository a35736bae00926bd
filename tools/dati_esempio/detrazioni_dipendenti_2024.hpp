#pragma once
// The sample employees' income-tax deductions of 2024 in their masters.

namespace kal::strumenti {

// Every employee is entitled to the employee work deduction and has the deductions computed on
// the income declared for the year: a full-time clerk of the metalworking contract at level C3
// earns in 2024 about 27,000 gross (five months at 1,993.04, seven and the 13th at 2,130.56), so
// about 24,500 taxable after the worker's 9.19 % pension contribution; a part-timer that income
// in proportion to the hours. No dependants. 0 done, 1 on failure.
int scriviDetrazioniDipendenti2024();

}  // namespace kal::strumenti
