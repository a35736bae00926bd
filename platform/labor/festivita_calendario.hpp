#pragma once
// Payroll service of the company calendars: the company's patron-saint holiday marked in the
// calendar record of a year (768 bytes, month blocks of 54 bytes from 34, each a 6 x 7 grid of day
// classes Monday first, followed by its counters).

namespace kal::labor::svc5 {

// Marks in the grid of month `mese` (1 to 12) of `calendario` the patron-saint day of the company
// record `azienda` ("/usr/pag/base/ditte": month and day at 1990 and 1992) when it falls in that
// month: a working day, Saturday off or 4 November becomes a holiday 'F', a Sunday 'E'; the
// month's counters follow. A holiday stays as it is; nothing happens without a company record,
// for another month or for a company without patron saint. The employee record and code and
// the year are not used: the patron saint is the company's.
void sbSettaFestivitaSantoPatronoW32(char* calendario, const char* azienda, int mese,
                                     const char* dipendente, int codiceDipendente, int anno);

}  // namespace kal::labor::svc5
