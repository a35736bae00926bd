#pragma once
// The wage-cost survey and the youth-guarantee incentive as the final recalculation of an open
// payslip runs them: the survey sees the month's holiday, leave and other accruals of an
// intermittent worker re-proportioned to his hours of availability, while the payslip keeps its
// own; then the incentive's quota is recomputed on the survey's salary cost.

namespace kal::payslip {

struct CalcoloBustaContext;

// An intermittent worker's three accruals of the month (7-byte decimals: holidays, permits,
// other leave): cleared when the master excludes him from accruing, else each taken for the
// hours of his DISINT items over the contract's monthly hours (52 weeks of its weekly hours over
// twelve months), rounded to three decimals. Nothing for another worker or a contract without
// weekly hours.
void sbProporzionaRateiIntermittente(CalcoloBustaContext* ctx, const char* anagrafica,
                                     const char* busta, const char* altriDati, char* ferie,
                                     char* permessi, char* altri);

}  // namespace kal::payslip
