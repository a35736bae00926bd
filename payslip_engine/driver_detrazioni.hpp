#pragma once
// The deductions of the payslip's employee: work, dependent family members, the annual bonus of
// 2014-2020 and the D.L. 3/2020 credit and further deduction, computed for the year and turned
// into the amounts of this payslip. The family-allowance step of the payslip (kind 1), the
// withholding step of the year-end and termination adjustment (kind 3) and the recalculation data
// for the host (kind 12) run it.
//
// The routine itself is not in the engine yet: its callers hold a pointer of this type, empty
// until it is wired, and stop the calculation with the engine's "not available" message while it
// is empty.

namespace kal::payslip {

struct CalcoloBustaContext;

// (context, target payslip record that receives the field group of the kind, the recalculation
// data of kind 12 (null otherwise), the caller's second record (kind 12: the payslip's other
// data), year (not used), recompute flag (kind 12; the month index otherwise), further-payslip
// value (non-zero for a further payslip of the same month), caller value, kind
// (TipoCalcoloDetrazioni), count-days flag (kind 12)): 0 done or no deductions for the employee,
// 1 skipped for a secondary payslip of category '5', otherwise the failing read's code.
using CalcolaDetrazioniDipendenteFamiliari = int (*)(CalcoloBustaContext* ctx, char* destinazione,
                                                     char* uscita, char* altro, int anno,
                                                     int ricalcola, int bustaUlteriore,
                                                     int valoreChiamante, int tipo,
                                                     int contaGiorni);

}  // namespace kal::payslip
