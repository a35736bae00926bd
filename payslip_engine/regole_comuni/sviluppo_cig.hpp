#pragma once
// The development of a wage-supplement (CIG) or solidarity-fund item of the payslip from its
// cigsol record: the ceilings of the year (or of the solidarity fund), the reference pay and its
// hourly figures, the integration rate, the gross and net supplement, the share of the additional
// monthly pays the supplement carries, and the amounts of the pay-item row.
//
// Routines of cig/sviluppo_cig that stages below the wage supplement apply too, so they sit here,
// in the folder of the rules the stages share, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// Rounds `quantita` (7-byte decimal) to 2 decimals when the item is a wage-supplement item, by its
// personalisation (or, when null, by its definition), or when the item code is below 1: 1 when
// rounded, else 0.
int fnArrotondaQuantitaCig(int causale, const char* personalizzazione, char* quantita);

}  // namespace kal::payslip
