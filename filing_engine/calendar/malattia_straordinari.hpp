#pragma once
// Overtime against sickness: when the payslip pays overtime, the sickness amount that the
// previous-period pay records credit is lowered by the overtime and by the daily pay of the month
// before for the adjustment days the payslip carries.

namespace kal::filing {

// Lowers by that amount the first "MAL" credited event of each "RP" record of tele_r of the
// company (`parametri`) for the worker and month of the worker key record `chiaveLavoratore`
// (month 2, year 4, INPS position 6, worker 16, bytes 32-33). `causali` is the payslip's pay-item
// record, `nuovoConguaglio` its new-adjustment data. 0 done (also when there is nothing to
// lower); 1 when tele_r cannot be opened (shown).
int sbRiduciMalattiaStraordinari(const char* parametri, const char* chiaveLavoratore,
                                 const char* busta, const char* causali,
                                 const char* nuovoConguaglio, const char* dipendente,
                                 const char* ditta);

}  // namespace kal::filing
