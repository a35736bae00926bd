#pragma once
// The pays of an event of an earlier month: the monthly, hourly and daily pay that the item of an
// event had on the employee's base payslip of the month before, for the companies that pay an
// event at the pays of the month it fell in.

namespace kal::payslip {

struct CalcoloBustaContext;

// The pay bases of the item `codice` on the employee's base payslips ('B') of the month before
// the payslip's (December of the year before for January): the payslip's four pay elements and
// its first ten fixed items, each at the item's percentage, give the month; the hour and the day
// follow from the master's divisors (those of his own monthly hours for a part-time payslip). An
// output the earlier payslips do not give keeps the current payslip's base (510, 524, 531). Any
// output may be null. 1 when an earlier payslip gave the pays, 0 when not.
int fnScorriBustePerEvento(CalcoloBustaContext* ctx, char* mensile, char* oraria, char* giornaliera,
                           int codice);

}  // namespace kal::payslip
