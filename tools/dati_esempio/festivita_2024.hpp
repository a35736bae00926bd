#pragma once
// The public-holiday pay items of the sample installation.

namespace kal::strumenti {

// Adds to "/usr/pag/base/causa" the items by which the payslip pays the month's public holidays,
// in days (FERETG, for the employees paid by the month or by the day) and in hours (FERETH, for
// the hourly paid), and adds the two personalisations to "/usr/pag/base/perca". Written after
// the payroll tables. 0 done, non-zero on failure.
int scriviVociFestivita2024();

}  // namespace kal::strumenti
