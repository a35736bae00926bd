#pragma once
// The checks of the payslip's header fields that the host hands to the engine once the user has
// left them: the end of the employment, the worked days, the family-allowance days, the
// deduction days and the paid days or hours. `tipoChiamata` is 0 from the host's operation; the
// other kinds belong to the engine's own passes over the header.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The field number of the end-of-employment mark, whose check also hands back the hire-in-period
// flag and the host flag.
inline constexpr int CAMPO_FINE_RAPPORTO = 130;

// The check of header field `campo` (130 end of employment, 220 worked days, 330
// family-allowance days, 340 deduction days, 361 the year's excess over the first pension band,
// 370 paid weeks, 380 paid days or hours, 390 the contract level) once left, `contenuto` the
// field's content as the host hands it (for 130: the mark, the termination date, two further
// bytes). The answer of the field's check; 1 for the fields without one and for any other number.
int fnDopoCampoTestata(CalcoloBustaContext* ctx, int campo, const char* contenuto);

// The end-of-employment mark of the header changed. `marca` and `dataDigitata` are the mark
// ('S' or blank) and the termination date (as stored) that the field held when the user entered
// it, followed by two further bytes of the field; the payslip already carries the new mark. With
// the mark set: the numeric-sheet and direct-transfer warnings, the termination date checked and
// the payslip marked for the termination's tax adjustment (without a date the mark goes); with it
// cleared: the termination withdrawn and the payslip's ordinary year-end adjustment set again.
// Either way the header's days may be worked out again (asked), the adjustment kind is decided
// and the compensatory-rest and solidarity items follow. 1 done, 0 refused or stopped (told),
// -1/-2/-3 not applicable.
int fnControlloFineRapporto(CalcoloBustaContext* ctx, int tipoChiamata, char marca,
                            int32_t dataDigitata, char secondo, char terzo, char* altriDati);

// Paid days or hours (payslip decimal 48) against the month's maxima of the contract level (176
// hours and 26 days when the contract gives none): hours for a part-timer, days otherwise.
// 1 accepted (also when the level's record cannot be read, and on a numbered payslip), 0 refused
// (told); the value typed stays.
int fnControlloGiorniOreRetribuiti(CalcoloBustaContext* ctx, char* altriDati, int tipoChiamata);

// Family-allowance days (payslip int16 69): never above 26 in the month, counting the month's
// other payslips of a numbered payslip; then the month's allowance computed again for the days.
// 1 accepted, 0 corrected (told) or "buste" could not be opened.
int fnControlloGiorniAssegni(CalcoloBustaContext* ctx, char* altriDati, int tipoChiamata);

// Deduction days (payslip int16 10): never above the days of the month, counting the month's
// other payslips of a numbered payslip (the days are then cleared); then the deductions computed
// again, and with `marca` the No-Tax mode of the payslip marked as given by days. 1 accepted,
// 0 refused or corrected (told).
int fnControlloGiorniDetrazioni(CalcoloBustaContext* ctx, char* altriDati, int tipoChiamata,
                                int marca);

// Worked days changed: a seasonal worker's calendar days and deductions computed again (without
// attendance management), and the worked hours made the worked days times the daily hours.
void sbDopoGiorniLavorati(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
