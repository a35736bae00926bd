#pragma once
// The carried-over adjustment item IMCODE: what is left of the refund (or the recovery) the
// first payslip of the employment in the year set on its RICODE item, once the IMCODE items of
// the later payslips are taken into account. Recomputed at every preparation of the pay items.

namespace kal::payslip {

struct CalcoloBustaContext;

// The month of the employee's first base payslip of the payslip's year, up to its month, of the
// current employment (its hiring date is the master's, or the master has none), that payslip into
// `busta` (2,048 bytes, may be null); 0 when none; -1 when "buste" cannot be opened (after its
// message).
int fnMesePrimaBustaRapportoCorrente(CalcoloBustaContext* ctx, int dipendente, char* busta);

// The total, as positive amounts, of the IMCODE items of the employee's base payslips of the year
// before the payslip in work, into `totale` (7-byte decimal).
void sbTotaleIMCODEBustePrecedenti(CalcoloBustaContext* ctx, const char* busta, char* totale);

// The RICODE items of the stored payslip `prima` with their sign inverted, into `totale`; 1 when
// it carries one, else 0.
int fnTotaleRICODEPrimaBusta(CalcoloBustaContext* ctx, const char* prima, char* totale);

// Removes the IMCODE rows and sets the row again: the first payslip's RICODE total with the later
// IMCODE items added when it is negative, taken off when it is positive; a '+' item for a positive
// result, a '-' item for a negative one (its amount made positive), rounded to the currency.
// Nothing without a first payslip carrying RICODE, with a zero result, without a free row, or
// without an IMCODE definition of that sign admitted on the payslip.
void sbInserisciCausaleIMCODE(CalcoloBustaContext* ctx, char* busta);

}  // namespace kal::payslip
