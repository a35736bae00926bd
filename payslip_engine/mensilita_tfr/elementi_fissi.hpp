#pragma once
// The fixed pay elements and the working time of the month: the four elements and the fixed
// pay-item rows valued, worked down to the time paid by the employee's pay basis (hours, days or
// the fixed hours of a fixed-amount worker), and the payslip bases that follow from them: the
// fixed pay, the re-proportioned total, the tax, contribution, relief and building-fund bases,
// the TFR base (with the theoretical month when the month holds sickness or injury events), the
// daily and the hourly pay.

namespace kal::payslip {

struct CalcoloBustaContext;

// The whole step; it clears what it fills before filling it, so a second run gives the same
// payslip. 0 done; 1 when a row or an attendance figure needs a routine this engine does not have
// yet (the message names it; the bases are left as far as they were worked).
int sbCalcolaElementiFissiGiorniLavorati(CalcoloBustaContext* ctx);

// Adds one fixed row's re-proportioned amount to the bases its item definition selects (TFR,
// relief, tax, contribution and building-fund bases); an unreadable definition adds nothing.
void sbAggiungiQuotaCausaleAgliImponibili(CalcoloBustaContext* ctx, const char* importo,
                                          int codice);

// Works the copies of the four elements and the first ten fixed rows down to the time paid, and
// the context's totals of the fixed rows.
void sbRiproporzionaElementiECausaliFisse(CalcoloBustaContext* ctx);

// True when the master pays a fixed amount: fixed hours at 305 and a pay code whose second
// character is '2' or the part-time flag 'S'.
bool fnDipendenteImportoFissoElementi(const CalcoloBustaContext* ctx);

// True when the month holds a TFR-relevant event: the sickness or injury marks of the payslip,
// or a 'C' row of MCAREN, INFED or INFGA.
bool fnMeseConEventoTFR(const CalcoloBustaContext* ctx);

}  // namespace kal::payslip
