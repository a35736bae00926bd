#pragma once
// The productivity-pay substitute tax of the whole year at the year-end or termination tax
// adjustment: every source of the substitute-tax taxable amount of the year (the employee's data,
// earlier employments, the month's other payslips, the year's payslips) within the yearly limit;
// what exceeds the limit goes back to ordinary taxation, with the tax still due or already
// withheld carried into the new-adjustment record.

namespace kal::payslip {

struct CalcoloBustaContext;

// The year's computation over the payslip's other data `altriDati` and new-adjustment record
// `conguaglio`, when `conguaglioAttivo` is not zero (the adjustment is made on this payslip).
// 0 done (also when the employee's data of the year do not read: only the withholdings that
// always count are added); 1 when a payslip of the year needs a step not available here (told).
int sbImponibileDetassazioneAnnuo(CalcoloBustaContext* ctx, char* altriDati, char* conguaglio,
                                  int conguaglioAttivo);

// The warning, once per payslip, that the employee's income of the year before the substitute
// tax's year exceeds the income limit of the reduced taxation.
void sbControlloRedditoAnnoPrecedenteDetassazione(CalcoloBustaContext* ctx, int conguaglioAttivo);

// Brings the payslip's own substitute-tax amounts (other data 1700 and 1707) within the room
// `spazio` left of the yearly limit after `imponibileFinora` (7-byte decimals); what exceeds it
// goes back to the payslip's ordinary taxable income and its net pay. `comeDato` not zero: the
// amount so far already includes the payslip's own.
void sbLimitaImponibileDetassazioneBusta(CalcoloBustaContext* ctx, char* busta, char* altriDati,
                                         int comeDato, const char* imponibileFinora,
                                         const char* spazio);

// Puts, updates or, with a zero `importo`, removes the TSRESG item of kind `tipo` ('2' or '6').
void sbRigaCausaleTSRESG(CalcoloBustaContext* ctx, const char* importo, char tipo);

// The payslip's reference year of its items and, when the item's definition `definizione` is of
// tax kind '2', the mark of arrears of earlier years: an item paid for an earlier year.
void sbSegnaArretratiAnniPrecedenti(CalcoloBustaContext* ctx, const char* definizione);

// The income limit of the year before `anno` for the reduced taxation of productivity pay.
int fnLimiteRedditoDetassazione(int anno);

}  // namespace kal::payslip
