#pragma once
// The parental-leave rows from the attendance sheet. A month's leave for a child is divided into
// its legal tiers: first the days still due at 80 % of pay (30 per child up to the 6th year, or 6
// years from the entry into the family of an adopted or fostered child, never past the 18th
// birthday) on the event's own item, then on its further items the days that bring the child's
// leave within 90 days, within 180 days, and beyond. Each tier is placed on the sheet's days, so
// that its row carries the dates it covers.

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;
struct VoceEventoMese;

// The thresholds of cumulative parental leave that divide the further items' days.
inline constexpr int CONGEDO_SOGLIA_PRIMA = 90;
inline constexpr int CONGEDO_SOGLIA_SECONDA = 180;
// Days of leave at 80 % of pay per child.
inline constexpr int CONGEDO_GIORNI_80 = 30;

// The rows of the month's parental-leave entries (event class CONOR) from row `*righe` on, which
// comes back raised by the rows built. `mesePrecedente` 1 for the entries of the month before's
// sheet of a company that splits the month, 0 for the payslip's own month. Nothing is built
// without the employee's C data or the contract's indemnity record. Always 0.
int fnSviluppaCongedoParentale(CalcoloBustaContext* ctx, int* righe, int mesePrecedente);

// The row of item `causale` for the entry `voce` of event record `evento`: the common row of an
// attendance entry with its quantity rounded to three decimals and, for a dated item, the entry's
// dates. 1 when a row was filled; 0 when none was (no free row, unreadable item); -1 when a
// development the row needs is missing (told).
int fnRigaCausaleConor(CalcoloBustaContext* ctx, int* righe, int causale,
                       const VoceEventoMese& voce, const char* evento);

// The days at 80 % still due for the child of tax code `codiceFiscale` (16 characters) at the
// payslip `busta` into `residuo`: 30 less those already had, never below 0.
void sbGiorniCongedoUsufruibili(int azienda, const char* busta, const char* codiceFiscale,
                                core::Dec* residuo);

// Places a tier of `giorni` whole days of the entry on the employee's sheet of the company, from
// the entry's first date: the entry's last date becomes the last day the tier covers. `riporto`
// carries the hours of partly taken days from tier to tier, `scarto` the hours of the tier's last
// day that are left to the next tier (taken off the first day's leave hours at the start). With
// a limit date (a day number; 0 none) the days without hours are passed over and the walk stops
// past it. A sheet that cannot be read changes nothing.
void sbCollocaGiorniCongedo(CalcoloBustaContext* ctx, int azienda, int dipendente,
                            VoceEventoMese* voce, int giorni, core::Dec* riporto,
                            core::Dec* scarto, int32_t limite);

// The whole days of `quantita` (7-byte decimal): `arrotondamento` '+' rounds a fraction up to the
// next day, any other value drops it.
int fnGiorniInteriDaDecimale(const char* quantita, char arrotondamento);

// 1 when the further pay items of event record `evento` (the five after its own item) hold at
// least one item and every one whose definition can be read is a parental-leave item (CONOR...);
// items that cannot be read are passed over. 0 otherwise.
int fnIsEventoSoloConor(const char* evento);

}  // namespace kal::payslip
