#pragma once
// The daily contract hours of a payslip's contractual leave item ("CONOR" class), which the pay
// record reports with the leave.

namespace kal::filing {

// For the payslip's first pay item of class "CONOR" whose DM10 code is none of "L072" to "L077",
// "S119" and "S121" to "S126", dated (start and end) with one of the dates in `anno`/`mese`: the
// contract's weekly hours divided by 5 for a five-day-week calendar, else by 6, rounded to 2
// decimals, into the 7-byte `ore`. Without such an item or contract record `ore` is left as it
// is. Always 0.
int fnOreGiornaliereConor(const char* parametri, const char* recordAzienda, const char* dipendente,
                          const char* busta, const char* voci, int mese, int anno, char* ore);

}  // namespace kal::filing
