#pragma once
// The days of a payslip month on which an apprentice's work was suspended for a reason that by
// law extends the apprenticeship (art. 42 c.5 g of D.Lgs. 81/2015: sickness, injury or another
// involuntary suspension of more than 30 days). They are read from the company's day-by-day
// attendance ("pres") and the event definitions of the payroll ("/usr/pag/base/eventi"); the
// deadlines of the apprenticeship's years move forward by the days the payslips of the month and
// the numeric card carry.
//
// The two counts:
// - first: the days of sickness (also its waiting days, relapses and the sickness-like events)
//   and of injury or occupational disease;
// - second: the days of the other involuntary suspensions the attendance carries as events: the
//   wage supplements and the solidarity contract, maternity and parental leave.
// A day counts only when the apprentice worked no hours on it, and once, for the first of its
// event slots whose event belongs to either count. The days counted are those of the payslip's
// own period inside its month (from its start, up to the period end given), so that the payslips
// of a month cut at a deadline do not count the same day twice; a payslip of the additional
// monthly pays counts none.

#include <cstdint>

namespace kal::labor::accordi {

// `busta` the payslip (year, month, employee and period start are read); the other-data, new
// adjustment and 'R' records take no part in the count. `azienda` the company whose attendance
// is read; `finePeriodo` the last day counted (a day number; 0: the month's last day). Both
// counts are 0 when the attendance cannot be opened or the period lies outside the month; an
// event that cannot be read counts for neither.
void sbLeggiGiorniSospensioneApprendistatoSingoloMeseDaPresenzeW32(
    const char* busta, const char* altriDati, const char* nuovoConguaglio, const char* rBuste,
    int azienda, int* giorniMalattiaInfortunio, int* giorniAltreSospensioni, int32_t finePeriodo);

}  // namespace kal::labor::accordi
