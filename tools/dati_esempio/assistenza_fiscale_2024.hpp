#pragma once
// The pay items of the 730 tax assistance in the sample installation.

namespace kal::strumenti {

// Adds to "/usr/pag/base/causa" the items by which the payslip withholds the 730 debts (balance,
// advances, instalment interest) and refunds its credits, each with the personalisation the
// payslip looks it up by, and adds those personalisations to "/usr/pag/base/perca". The items are
// neither taxable nor liable to contributions or to the severance-pay accrual: a withholding ('-')
// takes its amount from the net pay, a refund ('+') adds it. Written after the payroll tables. 0
// done, non-zero on failure.
int scriviVociAssistenzaFiscale2024();

}  // namespace kal::strumenti
