#pragma once
// The development of a wage-supplement (CIG) or solidarity-fund item of the payslip from its
// cigsol record: the ceilings of the year (or of the solidarity fund), the reference pay and its
// hourly figures, the integration rate, the gross and net supplement, the share of the additional
// monthly pays the supplement carries, and the amounts of the pay-item row.
//
// Routines of cig/sviluppo_cig that apply the rules of the additional monthly pays and TFR, so they
// sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// Develops row n (0-39, or the context's entry row) from its cigsol record of the work copy:
// 1 when the row was valued from it, 0 when the row has no record or a table is missing (the row
// then left as it was), ORE_PART_TIME_NON_DISPONIBILE when the reference pay needs a reading this
// engine does not do yet (its message shown, the row left as it was): the payslip must stop.
int sbNuovaCig_SviluppoCausali(CalcoloBustaContext* ctx, int n, char* busta,
                               char* datiNuovoConguaglio, char* altriDati);

}  // namespace kal::payslip
