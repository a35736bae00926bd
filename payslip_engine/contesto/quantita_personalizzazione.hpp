#pragma once
// The total quantity of the payslip's rows of one personalisation code.

namespace kal::payslip {

struct CalcoloBustaContext;

// Adds to `totale` (7-byte decimal, in and out) the quantity column of every row up to the first
// free one whose personalisation equals the six characters of `personalizzazione`.
void sbTotaleQuantitaPersonalizzazione(CalcoloBustaContext* ctx, const char* personalizzazione,
                                       char* totale);

}  // namespace kal::payslip
