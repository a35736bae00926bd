#pragma once
// The hours of a sickness or injury event from the attendance sheet ("pres"): the hours booked
// on each day under the event's class and, on rest days, the hours the employee's category lets
// count, summed over the days the indemnity covers.

namespace kal::payslip {

// Adds to `ore` (7-byte decimal) the hours of the day `data` booked under `evento` (a three-letter
// class) in the sheet of the statement's employee, and 1 to `giorni` when given and something was
// added. On a rest day the holiday slots count with `festivi` (not on a Sunday), and the day's
// hours (or `oreDefault` when none were booked) count for a Saturday with `sabati`, a Sunday with
// `domeniche`, another rest day with `altriRiposi`. 1 when the sheet has the day, 0 when not or
// when "pres" cannot be opened.
int fnGiorniDaFoglioPresenze(const char* prospetto, char* ore, char* giorni, const char* oreDefault,
                             const char* evento, int data, int sabati, int domeniche, int festivi,
                             int altriRiposi);

// The hours of the statement's event over the days of count type `tipo` (0 the sickness waiting
// days, 1 sickness after them, 2 injury waiting days, 3 injury after them, 4-6 the sickness's
// further periods, 7 the day of the injury, 8 and 9 the whole sickness or injury), not beyond day
// `limite` (-1 none), with the rest days that `categoria` and the three options let count. The
// total goes into `ore` only when every day of the range has a sheet record: then 1; 0 when a day
// is missing (the result is left as it was) or the type is unknown.
// Type 0 takes no limit: `limite` is the company, and a sickness that starts in the period passes
// over its first waiting day when the employee's agreement leaves that day unpaid. -1 (told, the
// result left as it was) when the employee's master or the agreement's indemnity table cannot be
// read to know it.
int fnGiorniEventoMalattiaInfortunio(const char* prospetto, char* ore, const char* oreDefault,
                                     int tipo, int limite, char categoria, char opzione1,
                                     char opzione2, char opzione3);

// The same over the days `primo` to `ultimo` for the event family `famiglia` ("MAL" or "INF"):
// the total goes into `ore` when the first day has a sheet record, with the hours of the days up
// to the first day missing.
void sbCodiciEventoMalattiaInfortunio(const char* prospetto, int primo, int ultimo, char* ore,
                                      const char* oreDefault, const char* famiglia, int limite,
                                      char categoria, char opzione1, char opzione2, char opzione3);

}  // namespace kal::payslip
