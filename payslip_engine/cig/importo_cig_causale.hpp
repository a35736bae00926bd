#pragma once
// The amount of a wage-supplement (CIG) row and of a solidarity-contract row: the row's hours at
// the lower of the worker's net hourly pay (the contract's hourly pay at the integration
// percentage) and the hourly share of the year's monthly CIG ceiling over the workable hours of
// the event's month. Also the yearly ceilings, the calendar of a month and its week counts.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The statutory figures of the supplement that the valuation uses when the general table gives
// none: the integration percentage (80) and the weekly hours ceiling (40, also for building
// workers). 7-byte decimals.
struct ValoriIntegrazioneCig {
    char percentuale[7];
    char massimaleSettimanale[7];
    char massimaleSettimanaleEdili[7];
};
const ValoriIntegrazioneCig& valoriIntegrazioneCig();

// The ceilings record of `anno` of "/usr/pag/base/masscig" into `record` (2,048 bytes). With a
// flag whose first character is not 'S', a year after 2021 reads the record of 2021. The table
// read's answer: 1 read, 0 or less not read.
int fnLeggiMassimaliCig(int anno, const char* flag, char* record);

// The ceiling of the integration of a solidarity-contract slot (`slot` 1 to 3) for `ore` hours
// reduced, into `massimale`: the monthly ceiling the slot keeps, or else the payslip year's
// monthly ceiling of the wage supplement chosen by the monthly reference pay as for a CIG item
// (one single ceiling since 2022), in proportion to the hours reduced over `oreMensili`, the
// contract's full monthly hours. 1 set; 0 when the year's ceilings cannot be read or a count is
// zero (no ceiling applies, `massimale` cleared).
int fnMassimaleIntegrazioneSolidarieta(const CalcoloBustaContext* ctx, int slot, core::Dec ore,
                                       core::Dec oreMensili, core::Dec& massimale);

// Adds to `contatore` (7-byte decimal) one for every day of week `settimana` (0-5) of the viewed
// month whose letter is not 'D', 'E', 'N' or 'S'; the sixth day counts only when `sabato` is 1.
void sbContaGiorniSettimanaCalendario(CalcoloBustaContext* ctx, char* contatore, int settimana,
                                      const char* calendario, int sabato);

// The monthly reference pay that chooses the ceiling: the fixed elements over the year's month
// pays (12, 13 with the 13th, one more with the 14th unless its base leaves the increments out,
// in which case that base is added once).
core::Dec retribuzioneRiferimento(const CalcoloBustaContext* ctx);

}  // namespace kal::payslip
