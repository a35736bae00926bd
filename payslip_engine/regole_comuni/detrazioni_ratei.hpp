#pragma once
// The amounts shown beside an additional monthly pay (13th to 16th) on the payslip that pays it:
// the accrual deductions ("in detrazione": what the year's events did not let accrue) as the
// items DETR13 to DETR16 (full-time) and DET13P to DET16P (part-time), for employees whose INPS
// allowance or injury table asks for them; and the instalments already advanced as the items
// DANT13 to DANT16 and DAN13P to DAN16P. Each pass ends by removing the rows of the pays it did
// not process. A warning tells when the numeric sheet holds deductions the employee's table
// ignores.
//
// Routines of imposta/detrazioni_ratei that stages below the income tax apply too, so they sit
// here, in the folder of the rules the stages share, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the employee's INPS allowance table (record '3' of the contract table) is read; its
// deduction switch into `interruttore`.
int fnInterruttoreDetrazioneTabellaInps(const CalcoloBustaContext* ctx, char* interruttore);

}  // namespace kal::payslip
