#pragma once
// Pay-item rows that nobody types: the engine sets them itself from the payslip, the employee and
// the tables (the refund of a tax-return credit, board and lodging of domestic workers), with the
// small tests and sums that go with them (the header items a base takes, the hiring test with a
// master flag, the 2018-2021 relief of the seniority increments).
//
// Routines of causali/righe_automatiche that stages below the pay items apply too, so they sit
// here, in the sickness, injury and leave events's folder, where every stage that uses them can see
// them.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The days of attendance of the month that the INDSOS item pays into `giorni`: the days of the pay
// period whose attendance sheet carries an event marked for it, a sickness, maternity or injury
// event only outside the periods of the payslip's statements. No days without the sheets.
void fnGiorniPresenzaINDSOS(CalcoloBustaContext* ctx, int* giorni);

}  // namespace kal::payslip
