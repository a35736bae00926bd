#pragma once
// Tests on a worker's Sunday-to-Saturday week that decide its coverage in the monthly
// declaration: worked hours of the attendance sheet, the CIG hours of a day, pay of the month.

#include <cstdint>

namespace kal::filing {

// 1 when the employee's attendance of week `settimana` of `anno`, over its days in month `mese`,
// holds no hours (own hours and event hours); 0 when it holds some; -1 when "pres" cannot be
// opened (shown).
int fnIsSettimanaSenzaPresenze(int settimana, int anno, int mese, int dipendente);

// Adds to `ore` (7-byte decimal) the hours of the employee's attendance slots on day `giorno`
// (a day number) whose event is a CIG absence ('A' at 43, or 'S' at 122 with "T " at 47) of
// group `gruppo` ("CIG" or "CIS"). 1 when the day's attendance exists; else 0.
int fnOreCigPresenzeGiorno(int dipendente, int32_t giorno, const char* gruppo, char* ore);

// The week's coverage: '0' for an employee with 'D' at 232 and 'S' at 673 whose payslip has no
// pay at 698; `copertura` otherwise.
char fnCoperturaZeroSenzaRetribuzione(const char* dipendente, const char* busta, char copertura);

}  // namespace kal::filing
