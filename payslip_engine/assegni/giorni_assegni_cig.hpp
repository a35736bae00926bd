#pragma once
// The family-allowance days of the payslip that its wage-supplement items carry: INPS pays the
// allowance of the suspended days with the supplement, so the days an item's event covers are
// kept on its cigsol record and taken off the payslip's own days (at most 26 in all).
//
// Routines of cig/giorni_assegni_cig that apply the rules of the family allowance, so they sit in
// its folder, above the rules they call.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The item's days into its cigsol record `cigsol` (offset 142), counted week by week over the
// event on the attendance sheet. Only the figurative items (CIGFI, CGSFI, CGDFI) of a company that
// keeps attendance sheets have days; for every other item they are 0. A week in which the employee
// worked, or was on a covered absence, takes all the item's days away; a whole month of a cyclic
// timetable whose every working day is suspended has 26. 0.
int sbCalcolaGiorniAssegniCig(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                              const char* busta, char* cigsol);
// Fills the missing day counts of the items of a stored payslip (2,048-byte record) whose events
// are not yet declared, in the company's cigsol archive.
void sbGiorniAssegniCigSolidarieta(CalcoloBustaContext* ctx, const char* busta);

}  // namespace kal::payslip
