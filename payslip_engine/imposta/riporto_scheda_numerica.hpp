#pragma once
// What the save of a payslip carries onto the employee's own records: for a payslip of 2006 or
// earlier its no-tax area and no-tax family figures onto the numeric sheet; from 2007 the month's
// deduction figures onto the numeric sheet, the supplementary data and the C data. In both cases
// the income the deductions were worked on goes into the employee master when the payslip is not
// yet carried onto the numeric sheet.

namespace kal::payslip {

struct CalcoloBustaContext;

// A payslip of January or February that belongs to the previous tax year: its month is the
// company's year-end adjustment month and it is not a termination payslip.
bool fnBustaInizioAnnoAnnoPrecedente(const CalcoloBustaContext* ctx, const char* busta);

// The no-tax area figures of a payslip of 2006 or earlier onto the numeric sheet of its year.
// 0 done or nothing to do (a calculation of type 2, a tax-adjustment payslip that is not an
// early-year one), 1 when a read or write failed.
int fnRiportaBustaSchedaNumerica(CalcoloBustaContext* ctx, const char* busta);

// The no-tax family figures of the context's payslip (the new-adjustment record's yearly set)
// onto the numeric sheet of its year. 0 done or nothing to do, 1 when a read or write failed.
int fnRiportaNoTaxFamilySuNumerica(CalcoloBustaContext* ctx);

// The deductions of a saved base payslip from 2007 onto the employee's data: the annual bonus
// due into the supplementary data (when the year's adjustment was not made in another payslip),
// the D.L. 3/2020 credit and further deduction into the C data, the deduction days and amounts
// into the numeric sheet, the income into the master. 0 done or nothing to do; otherwise the
// failure code of the numeric sheet's or the master's read or write. A supplementary-data or
// C-data record that cannot be read is left as it is.
int fnRiportaDetrazioniSuDatiDipendente(CalcoloBustaContext* ctx, const char* busta);

}  // namespace kal::payslip
