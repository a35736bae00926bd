#pragma once
// The standard work calendar of 2024 in the sample installation.

namespace kal::strumenti {

// Writes calendar code 0 of 2024 into "/usr/pag/base/calenda": the engine's standard calendar
// with Saturdays counted as working days, as the company's monthly pay is divided by 26 days, and
// the national holidays of 2024 (Easter Monday 1 April); the patron-saint day is set by the
// company's data when the calendar is read. 0 done, non-zero on failure.
int scriviCalendario2024();

}  // namespace kal::strumenti
