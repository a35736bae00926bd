#pragma once
// The employee deadlines archive (scadip): changes planned for an employee from a date. The
// payslip whose pay period holds a pending deadline may be cut at the day before it; the payslip
// whose period begins on it carries the changes into the employee's records, saving the old
// values, and deleting that payslip puts them back.
//
// Routines of testata/scadenze_dipendente that apply the rules of the payslip's operations, so they
// sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// Sets the pay period of the current payslip and handles the deadlines that fall in it: 0 when
// none does, else the user's answer to the cut (0 yes) or the result of the header reload; 1
// when a further payslip's period cannot be set (refused).
int sbAvvisoScadenzeDipendente(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
