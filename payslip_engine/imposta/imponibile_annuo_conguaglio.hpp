#pragma once
// The annual taxable income of the year-end and termination tax adjustment: the entry of the
// payslip that carries the adjustment and the driver that gathers, source by source, the year's
// taxable income, exempt amounts, assistance contributions, reductions, withholdings and days
// into the payslip's new-adjustment record before the tax of the year is worked out.

namespace kal::payslip {

struct CalcoloBustaContext;

// Entry of a payslip that carries the adjustment or ends the employment (its other data and SBuste
// record): a termination payslip in the month of the company's deferred adjustment of the
// previous year takes the double adjustment instead. 0 done; 1 the calculation stops (told).
int sbImponibileAnnuoConguaglio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste);

// The employee's records of the adjustment's year that cannot be read stop the payslip (told):
// an adjustment left out would be saved as if it had been made. Always 1.
int fnDatiAnnoConguaglioIlleggibili(int dipendente, int anno);

// The driver over the new-adjustment record `conguaglio`; `destinazione` 1 hands the payslip itself
// to the assistance-contribution and tax steps, any other value the new-adjustment record;
// `doppieVoci` 0 leaves out the double-payslip items. 0 done (also when a read of the employee's
// data fails, with nothing written); 1 the calculation stops (told).
int sbCalcolaImponibileAnnuoConguaglio(CalcoloBustaContext* ctx, char* conguaglio, char* altriDati,
                                       char* datiSBuste, int destinazione, int doppieVoci);

}  // namespace kal::payslip
