#pragma once
// A domestic worker's hours of the month by week, on which his hourly contributions and the rows
// of the domestic workers' fund are worked out: the weeks run Sunday to Saturday, as the
// attendance sheet closes them, from the week of the payslip period's start (not before the
// hiring date); only the days of the payslip period count, up to the termination date of a
// terminated payslip.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The hours of one week, days `dal` to `al`, into `ore` (7-byte decimal, added to): the hours
// worked on the attendance sheet "pres"; mode 0 adds the holiday and leave items of the week
// (FEINH<w> in hours, FEING<w> in days), which are paid hours the contributions are due on,
// mode 1 counts the hours worked only. `settimana` is the week's place, 1 to 5.
void sbValorizzaFerieFidal(CalcoloBustaContext* ctx, char* ore, int32_t dal, int32_t al,
                           int settimana, int modo);
// The month's hours of the first five weeks into `importi` (five 7-byte decimals) and, into
// `totale`, the paid hours no week of the five holds: the days past the fifth week and, in mode
// 0, the holiday items of the whole month (FERSOH, FERETG, FEFIG ...). `settimane` takes the
// number of weeks walked (at most five). `riferimento`, when set, is the last day already
// counted by a linked payslip: the walk counts the days after it.
void sbOreSettimanaliMese(CalcoloBustaContext* ctx, char* importi, char* totale, int* settimane,
                          int32_t riferimento, int modo);
// The same walk into six amounts: the sixth holds what the five weeks leave out.
void sbOreSeiPeriodiMese(CalcoloBustaContext* ctx, char* importi, int32_t riferimento, int modo);
// The reference date of the weekly walk into `data` (a day number, 0 none): on a payslip with a
// linked payslip (+119 'S'), the date of the last linked payslip of kind 'M' or 'N' of the month
// that names this one; else none.
void fnBustaPrecedenteEsiste(CalcoloBustaContext* ctx, const char* busta, int32_t* data);
// The hours of the five weeks (mode 1), summed into `totale`; the same over the six periods.
void sbTotaleCinqueImporti(CalcoloBustaContext* ctx, char* totale);
void sbTotaleSeiImporti(CalcoloBustaContext* ctx, char* totale);

}  // namespace kal::payslip
