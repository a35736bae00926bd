#pragma once
// Paid days and part-time figure of a worker's month. The pay records of the month ("RC", "RP")
// carry the paid days (89) and the part-time figure (91): the hours worked as a percentage of the
// contract's weekly hours, at most 460. A part-time worker's figure adds up the payslips of every
// employment relationship of the person (same tax code) in the month that belong to the same
// declaration record.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The highest part-time figure a pay record declares.
constexpr int FIGURA_PART_TIME_MASSIMA = 460;

// Hours (and, for the month given, days) of the part-time base payslips of the person's
// relationships in the payslip's month. `mese` 0 means none given; `oreUlteriori` may be null.
// The totals are added to `ore` and `giorni`. 0 done; 1 when "dip" or "buste" of the current
// company folder cannot be opened or the worker's own employee record is missing.
int fnOreAltriRapporti(const char* parametri, const char* recordAzienda,
                       const char* recordLavoratore, const char* busta, core::Dec& ore,
                       core::Dec& giorni, int mese, const char* oreUlteriori);

// Totals of the person's base payslips of the month of the same position, part-time code,
// fixed-term code and qualification as the payslip: `t1` days of full-time payslips, `t2` days of
// part-time payslips, `t3` their day counts. Added to the totals; 0 done, -1 when the payslip's
// INPS position cannot be read, 1 when "dip" or "buste" cannot be opened.
int fnGiorniOreAltriRapporti(const char* parametri, const char* recordLavoratore,
                             const char* dipendente, const char* supplementari, const char* busta,
                             const char* nuovoConguaglio, core::Dec& t1, core::Dec& t2,
                             core::Dec& t3, const char* oreUlteriori);

// Paid days and part-time figure of the payslip, each stored as a 2-byte integer into `giorni`
// and `figura` (cleared first). `forzaRapporti` counts a vertical part-time month through the
// relationships' hours; `oreDaGiorni` takes the hours from the day count. 0 computed; 1 when the
// contract table entry, the payslip's other data or its new-adjustment data cannot be read.
int fnGiorniPercentualePartTime(const char* parametri, const char* recordAzienda,
                                const char* recordLavoratore, const char* busta,
                                const char* dipendente, const char* supplementari, char* giorni,
                                char* figura, int forzaRapporti, int oreDaGiorni,
                                const char* oreUlteriori);

}  // namespace kal::filing
