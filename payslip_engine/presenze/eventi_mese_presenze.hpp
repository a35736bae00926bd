#pragma once
// The hours and days of one category of attendance events (the events table's two-character
// category, "M " sickness) within the payslip's month, from the employee's attendance sheet.

namespace kal::payslip {

struct CalcoloBustaContext;

// Sums into `ore` the hours that the payslip's employee has on the sheet of the context month,
// from day `primoGiorno` to day `ultimoGiorno`, under events of category `categoria` (two
// characters), and into `giorni` the days that have some (both 7-byte decimals, cleared first).
// A day outside the month is taken as the month's first or last day. When "pres" cannot be
// opened the error is shown and both stay 0.
void sbPresenzeEventiMese(CalcoloBustaContext* ctx, int primoGiorno, int ultimoGiorno,
                          const char* categoria, char* ore, char* giorni);

}  // namespace kal::payslip
