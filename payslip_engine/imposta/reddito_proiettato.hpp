#pragma once
// The year's income of an employee whose master holds no presumed income. The work deduction and
// the supplementary treatment are due on the income of the whole year, which the employer must
// estimate while the year is open: without a presumed income the payslip projects it, by the
// estimate of the year's income the deductions use (the payslip in work repeated over the months
// left, or the average of the months worked when the master's estimate code asks for it), and
// when the employee's records of the year cannot be read, by the payslip's taxable income times
// the monthly pays of the year.
//
// The projected income is written as the payslip's income, with a copy beside it that tells the
// computation the figure is its own projection: each pass of the computation projects it again
// on the taxable income as it then stands, while an income the consultant entered or declared is
// taken as it is.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;
struct StrutturaCalcoloDetrazioni;

// The estimate code the projection runs with: the master's 'A' (the average of the months worked
// projected over the months of employment), otherwise 'R' (the payslip in work repeated over the
// months left).
char fnCodiceStimaProiezione(const char* anagrafica);

// The monthly pays of the year: 12 and the additional pays (13th to 16th) the master grants.
int fnMensilitaAnnue(const char* anagrafica);

// Projects the year's income into the computation's income, deductible charges and exclusions
// and returns the income (never below zero). The computation's estimate code is left as it was.
core::Dec fnRedditoAnnuoProiettato(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                                   const char* anagrafica);

// True when the payslip's income is the projection the computation wrote into it.
bool fnRedditoBustaProiettato(const char* busta);

// True when the payslip's income for the deductions is to be projected: nothing asks to estimate
// it afresh (2226), the payslip carries no income of its own (none, or the projection an earlier
// pass wrote) and the master holds no presumed income (669 'S' with a figure at 575).
bool fnRedditoDaProiettare(const char* busta, const char* anagrafica);

// The month's deductions worked again on the payslip's final taxable income, for a payslip whose
// income is projected: the family-allowance step works them out before the payslip's taxable
// income is known. 0.
int sbDetrazioniMeseRedditoProiettato(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
