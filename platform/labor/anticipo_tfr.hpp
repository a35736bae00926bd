#pragma once
// The TFR advance of the severance services: an advance paid on a payslip is taken from the TFR
// accrued up to that payslip, which the employee's numeric sheet holds only once the year's
// earlier payslips have been carried into it.

namespace kal::labor::tfr {

// The check before a payslip carrying a TFR advance is registered (`busta`: the 2,048-byte
// payslip record): when an earlier payslip of the employee in the same year, in the current
// company's "buste", is not carried into the numeric sheet yet, the user is told which month and
// the answer is 1 (the payslip must not be registered); 0 otherwise, also when the archive cannot
// be read.
int fnDaiMessaggioPerBusteNonAggiornateW32(const char* busta);

}  // namespace kal::labor::tfr
