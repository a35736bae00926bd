#pragma once
// The reduced-hours item of the month ("OREPPT" for a part-time employee, "OREPER" for the
// others): for an employee with a reduced-hours agreement (a number on the payslip's RBuste record
// and, from a date of the master, hours per working day), the hours of the working days of the
// payslip's period valued at the payslip's hourly pay.
//
// Routines of calendario/ore_periodo_busta that apply the rules of the sickness, injury and leave
// events, so they sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// Inserts or refreshes the item's row: 0 done or nothing to change (a row fixed by entry stays as
// it is, an item the payslip kind does not admit is left out), -1 not applicable (attendance
// management, no reduced-hours agreement, or one not yet in force on the payslip's date) or not
// possible (no definition, no free row).
int fnInserisciCausaleOREPER(CalcoloBustaContext* ctx, char* busta);

}  // namespace kal::payslip
