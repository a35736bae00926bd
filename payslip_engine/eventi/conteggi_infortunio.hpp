#pragma once
// The day counts of the payslip's injury statements over the employee's calendar: the month's
// holidays by class, the recount of an event's waiting days and absence days, and the holidays of
// each of the event's five periods.

namespace kal::payslip {

struct CalcoloBustaContext;

// Recounts the statement's waiting days (int16 211) and its counted absence days (the first of
// the three classes at 511, the others cleared) over the event's calendar, in the window of
// `tipo`: 0 from the first day of the event in the period to the end of its month (the absence
// begun before the month), 1 the month of the last day up to it (the absence of the month), 3 the
// three waiting days after the day of the event. 0.
int sbContaGiorniEvento(CalcoloBustaContext* ctx, char* prospetto, int tipo);

// For each of the statement's five periods with an amount or a percentage and both dates set,
// the number of its days marked 'F' or 'E' in the calendar; the other counts are 0.
void sbGiorniFestiviPeriodi(CalcoloBustaContext* ctx, const char* prospetto, int conteggi[5]);

// The row of the day of the event (CARINF): the part of the day not worked, at the day's pay
// (that of the event's month for a split-month company) and the statement's percentage; its unit
// becomes the unit of the hours of that day. 1.
int fnGiornoInfortunio(CalcoloBustaContext* ctx, int riservato, char* prospetto);

// The days and hours of the statement's two compensation bands of a building worker's injury:
// the days of each band with both dates set, less its rest days (and its holidays unless the
// Cassa Edile table counts them) into `giorni1` and `giorni2`; with both `ore1` and `ore2` given
// (7-byte decimals) the band's injury hours on the attendance sheet are added to them. The first
// band of the statement that opens the event starts three days later when the table asks for
// it. Without the event's calendar both day counts are 0.
void sbGiorniOreFasceInfortunio(CalcoloBustaContext* ctx, const char* prospetto, int* giorni1,
                                int* giorni2, char* ore1, char* ore2);

}  // namespace kal::payslip
