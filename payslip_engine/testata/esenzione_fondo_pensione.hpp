#pragma once
// The TFR share of the reduced-hours item (OREPER, OREPPT) of an employee whose payslip names a
// fund table and whose master gives hours per working day from a date: the item's TFR accrual
// (its amount over 13.5) net of the pension fund's share of the general table, the fund's share
// reduced by the employee's INPS exemption, kept in the RBuste record beside the reference amount
// of the hours.
//
// Routines of fondi/esenzione_fondo_pensione that stages below the funds apply too, so they sit
// here, in the payslip's header's folder, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// Computes both RBuste amounts (logged on log field 99); nothing without a fund table on the
// payslip, or when the master's hours start after the payslip's date.
void sbEsenzioneInpsFondoPensione(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
