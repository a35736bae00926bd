#pragma once
// The days or hours of a leave or unpaid-leave item entered over a period, worked out from the
// employee's calendar for the host's item window.

#include <string_view>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

// The quantity of an item of personalisation `personalizzazione` and unit `unita` ('G' days, 'H'
// hours, 'M' month) over the period from day number `inizio` to `fine`: `lettere` holds the
// calendar's day kinds of the months from the period's first, the first day of that month at
// index 1. FIHAN1 and ALCIN give 2 hours a working day; FAHAN2 the daily hours of `divisore` a
// working day up to three days' worth; CON151 counts calendar days, not working days; CDVVHH in
// hours gives half the hours. Without daily hours (or with an unknown unit) `attuale` stays.
core::Dec fnQuantitaEventoPermessoAspettativa(std::string_view personalizzazione, char unita,
                                              const char* lettere, int inizio, int fine,
                                              core::Dec divisore, core::Dec attuale);

// The host's entry (company, payslip, other data, RBuste record, item record, currency setting,
// personalisation, unit): the quantity of the item record's first row from its period, written
// into that row. Nothing is written when the payslip's context or the calendar cannot be read.
void sbCalcolaOreEventoPermessoAspettativaBusta(int azienda, const char* busta,
                                                const char* altriDati, const char* rBuste,
                                                char* causali, int valuta,
                                                const char* personalizzazione, char unita);

}  // namespace kal::payslip
