#pragma once
// Pay-item rows that nobody types: the engine sets them itself from the payslip, the employee and
// the tables (the refund of a tax-return credit, board and lodging of domestic workers), with the
// small tests and sums that go with them (the header items a base takes, the hiring test with a
// master flag, the 2018-2021 relief of the seniority increments).
//
// Routines of causali/righe_automatiche that apply the rules of the income tax, so they sit in its
// folder, above the rules they call.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The NOTAX row of the No Tax Area (tax years from 2003): on a payslip computed automatically,
// the deduction of the month (for a seasonal worker the increase accrued by the payslip, for any
// other employee the year's deduction spread over the deduction days and taken for the payslip's
// own days; in mode 'M' the row's own amount), rounded, never negative and never above the
// payslip's taxable base. The row is set, refreshed or removed by the payslip's NOTAX mode, and
// its signed amount joins the payslip's taxable income (a seasonal worker's also the year's
// granted total). On a payslip not computed automatically the row's amount is taken back out of
// the taxable income, in the calculation log. Workers whose master says 'N' keep their row. 0;
// 1 when the numeric sheet cannot be read (nothing changed but the blank mode).
int fnCalcolaDeduzioneNOTAX(CalcoloBustaContext* ctx, char* busta);

}  // namespace kal::payslip
