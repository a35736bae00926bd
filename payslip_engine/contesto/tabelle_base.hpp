#pragma once
// The base tables of the period: the values of the shared payroll tables that hold for the
// payslip's employee and period, copied once into the context before the payslip is computed.
//
// Routines of testata/tabelle_base that stages below the payslip's header apply too, so they sit
// here, in the calculation context's folder, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the code is not 0 and the pay item exists in "/usr/pag/base/causa"; else 0.
int fnCausaleEsiste(int codice, char* record);

}  // namespace kal::payslip
