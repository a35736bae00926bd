#pragma once
// Paid days and hours ratio of a payslip for the worker records of sports and entertainment
// workers: the days of the payslip (from November 2015 the new-adjustment day count) and the
// month's hours as a share of the contract's weekly hours.

namespace kal::filing {

// Into `giorni` and `settimane` (7-byte outputs; a 2-byte integer at their start: the days as a
// whole number, the ratio x 100), both zero first and left zero when the contract table (key
// '1' + the employee's contract 198 + level 200), the payslip's other data or its new-adjustment
// data cannot be read. `flagParte` counts a vertical part-time month through the calendar,
// `flagOre` takes the hours from the worked days, `giorniUlteriori` (7-byte decimal, may be null)
// are days added to a full-time payslip's.
void sbGiorniSettimaneBusta(const char* parametri, const char* recordAzienda,
                            const char* recordLavoratore, const char* busta, const char* dipendente,
                            const char* supplementari, char* giorni, char* settimane, int flagParte,
                            int flagOre, const char* giorniUlteriori);

}  // namespace kal::filing
