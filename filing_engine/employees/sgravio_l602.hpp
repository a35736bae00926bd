#pragma once
// The catch-up relief "L602": for the workers hired with the relief of the employee's
// supplementary data (kind at 1483: 1 and 2 from September 2015, 3 and 4 from January 2017), the
// part of the reduced contribution of each payslip of the first 24 months of relief that the
// payslip did not take, summed over the payslips up to November 2018 and declared in December
// 2018 or January 2019.
//
// Kinds 1 and 2 take, on the payslips of categories "M0" and "PA" whose rate exceeds the
// adjustment data's by exactly 10.84, 5 % of the base less 1.5 % (first 12 months) or 3 %
// (months 13 to 24); kinds 3 and 4, on the payslips of categories "M1" and "PB" with contribution
// types J3, J5, K3, K5 of workers hired from 2017, the rate difference of the payslip less the
// same 1.5 or 3, 1.61 and the two rates of the qualification in force. Termination and
// adjustment payslips use the rate difference of the last base payslip.
//
// Records: the run's parameters, the worker's mtele "DC" record of the month, the employee record
// (number at 2, qualification at 201) and the employee's supplementary data.

namespace kal::filing {

// 1 when "L602" was posted, else 0: other relief kinds, a January 2019 run when "L602" stands for
// the worker in December 2018, a zero total or a qualification missing from the table post
// nothing.
int fnPostaSgravioL602(const char* parametri, const char* mtele, const char* dipendente,
                       const char* supplementari);

}  // namespace kal::filing
