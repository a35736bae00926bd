#pragma once
// The TFR share of the reduced-hours item (OREPER, OREPPT) of an employee whose payslip names a
// fund table and whose master gives hours per working day from a date: the item's TFR accrual
// (its amount over 13.5) net of the pension fund's share of the general table, the fund's share
// reduced by the employee's INPS exemption, kept in the RBuste record beside the reference amount
// of the hours.
//
// Routines of fondi/esenzione_fondo_pensione that stages below the funds apply too, so they sit
// here, in the folder of the rules the stages share, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The signed amount of the first OREPER or OREPPT row into `importo` and its description into
// `descrizione` (25 characters and a NUL, when given); 1 when there is one, else 0 (`importo`
// cleared).
int fnImportoRigaOREPER(const CalcoloBustaContext* ctx, char* importo, char* descrizione);

}  // namespace kal::payslip
