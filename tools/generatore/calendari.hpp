#pragma once
// The payroll's work calendars of a year, as every installation the generator writes keeps them.

namespace kal::generatore {

// Writes the year's calendars into "/usr/pag/base/calenda": code 0, the engine's standard
// calendar with Saturdays counted as working days, as the contract's monthly pay is divided by 26
// days, and code 1, Monday to Friday, of the part-time clerks; both with the national holidays of
// the year (in 2024 Easter Monday falls on 1 April). The patron-saint day is set by the company's
// data when a calendar is read. 0 done, non-zero on failure.
int scriviCalendari(int anno);

}  // namespace kal::generatore
