#pragma once
// The working-time figures of the payslip's reference month that the wage supplement and the
// monthly declaration read from the payslip's new-adjustment record: the pay kind, the contract
// divisor, the weekly contract hours, the part-time percentages, the number of monthly pays and the
// working hours of the month. They are filled once per payslip calculation, after the fixed pay.
//
// Routines of calendario/ore_mensili_part_time that apply the rules of the additional monthly pays
// and TFR, so they sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// Fills the figures of the reference month into `lavoro` (the new-adjustment record), with the
// reference pay of the wage supplement: the table reader's answer when the qualification or the
// contract cannot be read (the record stays as far as it was filled), 1 when the calendar cannot
// be read, otherwise the answer of the building pay's step (1 done, ORE_PART_TIME_NON_DISPONIBILE
// when that pay needs a reading this engine does not do yet).
int sbCalcolaOreMensiliPartTime(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                char* busta, char* lavoro);

}  // namespace kal::payslip
