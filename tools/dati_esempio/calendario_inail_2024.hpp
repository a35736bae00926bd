#pragma once
// The 2024 working calendar and the 2024 INAIL values of the sample installation.

namespace kal::strumenti {

// Writes the standard 2024 calendar with code 0 (five working days, Saturdays off, the national
// holidays and Easter Monday; the company's patron saint is marked when the calendar is read)
// into "/usr/pag/base/calenda", and the 2024 record of "/usr/lav/base/tinail" with the daily
// minimum wage for the INAIL premium (56.87 euro). Runs after the company's tables are written,
// which leave the calendars empty. 0 done, non-zero on failure.
int scriviCalendarioEInail2024();

}  // namespace kal::strumenti
