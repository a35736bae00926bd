#pragma once
// The loading path of an operation's context: the host values, then the company, the employee
// master and the tables of the period.

namespace kal::payslip {

struct CalcoloBustaContext;

// Fills the context from the host record and loads the company, the employee (master and
// supplementary data) and the calendar and tables of the period. 1 when the context is ready, 0
// when not (the company or the employee could not be read, or a table could not be loaded: a
// payslip is never computed on half-loaded tables).
int fnCaricaContestoBusta(CalcoloBustaContext* ctx, char* hostRecord);

}  // namespace kal::payslip
