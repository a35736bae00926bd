#pragma once
// A payslip of the hiring month that the company pays empty: the company option that leaves the
// hiring month out makes the payslip start again from nothing.

namespace kal::payslip {

struct CalcoloBustaContext;

// When the company option of the hiring month holds for the employee
// (`fnOpzioneDittaDataDipendenteMese`): the computed day fields are cleared, the month's days of
// the master (650) become the context's days before the hiring and after the termination, the
// period starts on the first day of the context month and the five calendar counts of the month
// go back to "not computed" (-1). -1 when that was done, else 0.
int fnBustaVuotaMeseSfalsato(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
