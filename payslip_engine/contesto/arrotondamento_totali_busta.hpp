#pragma once
// The currency rounding of a computed payslip's totals: every amount of the payslip and of its two
// companion records rounded to the currency unit, after the steps that rewrite them.

namespace kal::payslip {

struct CalcoloBustaContext;

// Rounds the payslip's amounts, the new-adjustment amounts and the SBuste amounts of the context;
// a negative re-proportioned total without RETFIG items clears the contribution bases.
void sbArrotondaTotaliBusta(CalcoloBustaContext* ctx);
// The same rounding on the payslip and new-adjustment records given, with the context's SBuste
// record (nothing is cleared); the fourth record a caller passes has no part in it.
void sbArrotondaTotaliBustaRecord(CalcoloBustaContext* ctx, char* busta, char* datiNuovoConguaglio,
                                  char* altro);

}  // namespace kal::payslip
