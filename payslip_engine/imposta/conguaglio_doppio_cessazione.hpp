#pragma once
// The two adjustments of a leaver's payslip in the month in which the company makes the deferred
// year-end adjustment of the previous year (January or February): the previous year's adjustment
// and the termination adjustment of the payslip's year are worked out one after the other; the
// previous year's stays in the new-adjustment record, the SBuste record and the payslip, the
// termination's is kept in the payslip's other data and in the SBuste record's second set of
// fields, and the payslip's tax and net pay carry both.
//
// The previous year's results wait in a single save area of the engine between the two runs, so
// two payslips may not run this flow at the same time in one process (the engine has no threads).

namespace kal::payslip {

struct CalcoloBustaContext;

// The whole flow over the context's payslip, its other data `altriDati` and SBuste record
// `datiSBuste`, then the tax of both adjustments once more on the totals in place. 0 done; 1 the
// calculation stops (told).
int sbConguaglioDoppioCessazione(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste);

// The tax of both adjustments again, with the taxable totals already in place (the previous
// year's in the new-adjustment record, the termination's in the other data). 0; 1 stops (told).
int sbRicalcoloConguaglioDoppio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste);

// The save area of the previous year's results: cleared; filled from the new-adjustment record,
// the SBuste record and the payslip; put back where each came from (then the payslip's reversed
// regional and municipal surcharges still to withhold follow the restored ones).
void sbAzzeraAreaConguaglio();
void sbSalvaConguaglioAnnoPrecedente(CalcoloBustaContext* ctx, char* datiSBuste);
void sbRipristinaConguaglioAnnoPrecedente(CalcoloBustaContext* ctx, char* datiSBuste);

// The termination results in the other data and the SBuste record: cleared before the first run;
// saved from the new-adjustment record, the SBuste record and the payslip (the payslip's balance
// fields settled by the master's refund options); read back into them.
void sbAzzeraDatiConguaglioCessazione(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste);
void sbSalvaConguaglioCessazione(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste);
void sbRipristinaConguaglioCessazione(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste);

// The termination's balance and surcharges added into the payslip's (its credit fields cleared).
void sbSommaConguaglioCessazioneInBusta(CalcoloBustaContext* ctx, const char* altriDati);

// The payslip's tax and net pay for the two balances together. 0; 1 stops (told).
int sbNettoConguaglioDoppio(CalcoloBustaContext* ctx, char* altriDati);

// The summary of the two adjustments in the other data: `tipo` 1 the regional and municipal
// surcharges, 2 the balance and credit fields (each as the previous year left it and summed with
// the termination's).
void sbRiepilogoConguaglioDoppio(CalcoloBustaContext* ctx, char* altriDati, int tipo);

}  // namespace kal::payslip
