#pragma once
// Pay-item definitions of "/usr/pag/base/causa": the readers by personalisation code (with the
// message shown when no definition carries it), the test that says whether an item may stand on
// the current kind of payslip, the fund's item list and the domestic-work contract table.
//
// Routines of testata/definizioni_causali that apply the rules of the pay items, so they sit in its
// folder, above the rules they call.

#include <vector>

namespace kal::payslip {

struct CalcoloBustaContext;

// The employee's fixed items of the year ("dipcau" of the company folder) of row type `tipoRiga`
// into the rows from `*conteggio` on, advancing it. Rows are never filled past the last one: the
// items left out for a full grid, and a list that cannot be read, are reported.
void sbCausaliDipendente(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio);

}  // namespace kal::payslip
