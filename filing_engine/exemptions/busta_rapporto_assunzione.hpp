#pragma once
// Whether a worker's declaration record of a month belongs to the employment that carries the
// hiring exemption: one of the worker's payslips of that month starts on or after the hiring
// date of the supplementary data (485).

namespace kal::filing {

// Walks the employee's payslips (employee record: number 2) of the worker record's year (4) and
// month (2) in the company's payslips and answers 1 when one has its period start (1969) not
// before the hiring date; else 0 (also without a hiring date).
int fnBustaRapportoDopoAssunzione(const char* parametri, const char* dipendente,
                                  const char* datiSupplementari, const char* recordLavoratore);

}  // namespace kal::filing
