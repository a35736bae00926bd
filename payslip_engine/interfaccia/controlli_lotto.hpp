#pragma once
// Whether an employee of a batch run gets a payslip: the employee's position, cost centre,
// hiring, additional-pay options, contract, termination and earlier payslips of the month, and
// the small questions and tests the run asks around that decision (a payslip whose days are
// entered by hand, an empty payslip under shifted-month attendance).

namespace kal::payslip {

struct CalcoloBustaContext;

// Resets the per-employee counters of the run and marks which additional payslips of the month
// the employee has.
void sbAzzeraContatoriDipendente(CalcoloBustaContext* ctx);

// -1 when the payslip is not a base payslip or its days are not entered by hand (+2162 'S');
// otherwise the host is asked (action 1): 1 when it agrees or there is no host, 0 when not.
int fnConfermaBustaBaseConOpzione(CalcoloBustaContext* ctx);

// 0 when the company's shifted-month attendance option does not apply to the employee; else the
// question of an empty payslip: 1 yes, -1 no.
int fnConfermaBustaVuotaMeseSfalsato(CalcoloBustaContext* ctx);

// The decision for the context's employee and payslip: 0 eligible (a new payslip gets its number
// in the month), 1 skipped. A base payslip of the month the master ends the employment in is
// skipped with a message: the termination payslip is not computed here yet. `lettera` 'N' when new
// payslips are made, 'S' when existing ones are recalculated.
int fnControlliBustaBatch(CalcoloBustaContext* ctx, char lettera);

}  // namespace kal::payslip
