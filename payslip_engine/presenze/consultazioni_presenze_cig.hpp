#pragma once
// Two look-ups of the attendance sheet ("pres" of the company folder) for the valuation of a
// wage-supplement item: the pay item the sheet's events link to an item, and the attendance hours
// of the payslip period counted week by week within a weekly ceiling.

namespace kal::payslip {

struct CalcoloBustaContext;

// For pay item `causale`: the first event of the payslip employee's sheet days of the period
// (the context's reference month, from the payslip's first to its last day; days in order, the
// five slots of a day in order) whose event names `causale` as its item gives its linked item
// into `risultato` (0 when none matches). An event the event table does not hold is skipped.
// 0 done; the negative open error when the sheet cannot be opened (`risultato` 0).
int fnValoreEventoPresenzeCausale(CalcoloBustaContext* ctx, int causale, int* risultato);

// The attendance hours of the payslip period (hours worked and the five event hours of each
// day) into `risultato` (7-byte decimal): each week, closed on its Sunday and at the end of the
// period, counts its hours but not more than `massimaleSettimanale`. 0 done; the negative open
// error when the sheet cannot be opened (`risultato` 0).
int fnOrePresenzaLimiteSettimanale(CalcoloBustaContext* ctx, const char* busta,
                                   const char* massimaleSettimanale, char* risultato);

}  // namespace kal::payslip
